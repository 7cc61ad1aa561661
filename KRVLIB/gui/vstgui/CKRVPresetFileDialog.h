// The modal save and open dialogs of the preset bar over the toolkit's file
// selector. The chosen path goes only into a buffer of the given size.
#pragma once

#include <cstddef>

namespace krvtk {
class Frame;
}

namespace Halcyra {

class CKRVPresetFileDialog {
 public:
  struct Request {
    const char* title;
    const char* initialFolder;
    const char* defaultName;  // save only
    const char* typeDescription;
    const char* extension;  // without the dot
  };

  // Why nothing was chosen, when it was not the user's cancel.
  enum class Failure {
    kNone,
    kTooLong,  // a chosen path did not fit
    kNoDialog  // the dialog program could not be started
  };

  // True only when exactly one path was chosen and it fits into out
  // (outSize bytes with its NUL); out is left alone otherwise.
  static bool save(krvtk::Frame* frame, const Request& request, char* out, size_t outSize, Failure* failure = nullptr);
  static bool open(krvtk::Frame* frame, const Request& request, char* out, size_t outSize);
};

}  // namespace Halcyra
