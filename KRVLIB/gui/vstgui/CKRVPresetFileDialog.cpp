/*
 * Both dialogs share one helper that creates a toolkit selector, fills it from the request, runs
 * it modally and releases it before returning. Save sets a default name and extension, while open
 * sets a type filter and single selection. Only save passes a failure reason back to its caller.
 */
#include "CKRVPresetFileDialog.h"

#include "TkFileSelector.h"

namespace Halcyra {

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

bool run(krvtk::Frame* frame, krvtk::FileSelector::Style style, const CKRVPresetFileDialog::Request& request, char* out,
         size_t outSize, CKRVPresetFileDialog::Failure* failure) {
  using Failure = CKRVPresetFileDialog::Failure;
  // Written before the early returns, so a null frame or a selector that can't be created gives
  // false with kNone, just as a cancel does.
  if (failure) *failure = Failure::kNone;
  if (!frame) return false;
  krvtk::FileSelector* selector = krvtk::FileSelector::create(frame, style);
  if (!selector) return false;
  selector->setTitle(orEmpty(request.title));
  selector->setInitialDirectory(orEmpty(request.initialFolder));
  const krvtk::FileSelector::Extension type{orEmpty(request.typeDescription), orEmpty(request.extension)};
  if (style == krvtk::FileSelector::Style::kSave) {
    selector->setDefaultSaveName(orEmpty(request.defaultName));
    selector->setDefaultExtension(type);
  } else {
    selector->addFileExtension(type);
    selector->setAllowMultiFileSelection(false);
  }
  // The buffer is tested last: with a null one the dialog still runs, but the result is false and
  // never kTooLong.
  const bool one = selector->runModal() && selector->getNumSelectedFiles() == 1 && out;
  const bool chosen = one && selector->copySelectedFile(0, out, outSize);
  if (failure && one && !chosen) *failure = Failure::kTooLong;
  if (failure && selector->wasUnavailable()) *failure = Failure::kNoDialog;
  selector->forget();
  return chosen;
}

}  // namespace

bool CKRVPresetFileDialog::save(krvtk::Frame* frame, const Request& request, char* out, size_t outSize,
                                Failure* failure) {
  return run(frame, krvtk::FileSelector::Style::kSave, request, out, outSize, failure);
}

bool CKRVPresetFileDialog::open(krvtk::Frame* frame, const Request& request, char* out, size_t outSize) {
  return run(frame, krvtk::FileSelector::Style::kOpen, request, out, outSize, nullptr);
}

}  // namespace Halcyra
