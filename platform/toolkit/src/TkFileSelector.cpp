/*
 * Asks the user for files through an external dialog program and keeps the chosen paths. runModal
 * takes its answer from the hook, else from an environment variable, else from the dialog's
 * output, and the getters read that result until the next run.
 */
#include "TkFileSelector.h"

#include <cstdlib>
#include <cstring>

#include "KRVProcessLauncher.h"

namespace krvtk {

namespace {
FileSelector::AnswerHook& answerHook() {
  static FileSelector::AnswerHook hook;
  return hook;
}

// Empty lines are dropped and a last line without a newline counts: "a\n\nb" gives "a" and "b".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
}  // namespace

FileSelector* FileSelector::create(Frame* frame, Style style) { return frame ? new FileSelector(style) : nullptr; }

void FileSelector::setAnswerHook(AnswerHook hook) { answerHook() = std::move(hook); }

void FileSelector::setDefaultExtension(const Extension& e) { request.extensions.insert(request.extensions.begin(), e); }

std::vector<std::string> FileSelector::dialogArguments(const Request& r) {
  std::vector<std::string> args{kDialogProgram, "--file-selection"};
  if (r.style == Style::kSave) {
    args.push_back("--save");
    args.push_back("--confirm-overwrite");  // never replace a file without asking
  }
  if (r.multiple && r.style == Style::kOpen) {
    args.push_back("--multiple");
    // Newline is the separator splitLines expects.
    args.push_back("--separator=\n");
  }
  if (!r.title.empty()) args.push_back("--title=" + r.title);
  // Folder "/tmp" and name "a.txt" give "--filename=/tmp/a.txt"; without a name the closing slash
  // still marks a folder.
  std::string start = r.initialDirectory;
  if (!start.empty() && start.back() != '/') start += '/';
  start += r.defaultName;
  if (!start.empty()) args.push_back("--filename=" + start);
  for (const Extension& e : r.extensions)
    if (!e.extension.empty()) args.push_back("--file-filter=" + e.description + " | *." + e.extension);
  return args;
}

bool FileSelector::runModal() {
  chosen.clear();
  unavailable = false;
  if (answerHook()) {
    chosen = answerHook()(request);
  } else if (const char* scripted = std::getenv("KRVTK_FILE_SELECTOR_ANSWER")) {
    chosen = splitLines(scripted);
  } else {
    std::string out;
    const int status = KRVProcessLauncher::run(dialogArguments(request), &out);
    if (status == 0) chosen = splitLines(out);
    // Tells a dialog that could not start from one that was cancelled; both leave chosen empty.
    unavailable = status == KRVProcessLauncher::kNotStarted;
  }
  if (!request.multiple && chosen.size() > 1) chosen.resize(1);
  return !chosen.empty();
}

// The pointer belongs to the selector and is invalid after the next runModal. An index out of
// range gives null.
const char* FileSelector::getSelectedFile(uint32_t index) const {
  return index < chosen.size() ? chosen[index].c_str() : nullptr;
}

bool FileSelector::copySelectedFile(uint32_t index, char* out, size_t outSize) const {
  const char* path = getSelectedFile(index);
  if (!path || !out) return false;
  const size_t n = std::strlen(path);
  // outSize must also hold the terminator. A path that does not fit is refused, not cut, and out
  // stays untouched.
  if (n + 1 > outSize) return false;
  std::memcpy(out, path, n + 1);
  return true;
}

}  // namespace krvtk
