#pragma once
// Save and open dialogs through a dialog program (zenity), started without a
// shell. Tests answer through setAnswerHook or the environment variable
// KRVTK_FILE_SELECTOR_ANSWER (a path; empty means cancelled).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "TkReferenceCounted.h"

namespace krvtk {

class Frame;

class FileSelector : public ReferenceCounted {
 public:
  enum class Style { kOpen, kSave };
  struct Extension {
    std::string description;
    std::string extension;  // without the dot, e.g. "krv"
  };
  struct Request {
    Style style = Style::kSave;
    std::string title;
    std::string initialDirectory;
    std::string defaultName;
    std::vector<Extension> extensions;
    bool multiple = false;
  };
  // Answers the chosen paths, or none when cancelled.
  using AnswerHook = std::function<std::vector<std::string>(const Request&)>;

  // Null without a frame.
  static FileSelector* create(Frame* frame, Style style);

  void setTitle(std::string_view t) { request.title = t; }
  void setInitialDirectory(std::string_view d) { request.initialDirectory = d; }
  void setDefaultSaveName(std::string_view n) { request.defaultName = n; }
  void addFileExtension(const Extension& e) { request.extensions.push_back(e); }
  void setDefaultExtension(const Extension& e);  // first in the list
  void setAllowMultiFileSelection(bool on) { request.multiple = on; }
  const Request& getRequest() const { return request; }

  // The program that shows the dialogs.
  static constexpr const char* kDialogProgram = "zenity";

  // Blocks until the dialog closes; true when at least one path was chosen.
  bool runModal();
  // The last runModal could not start the dialog program (not installed).
  bool wasUnavailable() const { return unavailable; }
  uint32_t getNumSelectedFiles() const { return static_cast<uint32_t>(chosen.size()); }
  const char* getSelectedFile(uint32_t index) const;
  // Copies a chosen path with its NUL; false (out untouched) when it does not fit.
  bool copySelectedFile(uint32_t index, char* out, size_t outSize) const;

  static void setAnswerHook(AnswerHook hook);
  // The dialog program's argument vector for a request (argv[0] first).
  static std::vector<std::string> dialogArguments(const Request& request);

 private:
  explicit FileSelector(Style style) { request.style = style; }
  Request request;
  std::vector<std::string> chosen;
  bool unavailable = false;
};

}  // namespace krvtk
