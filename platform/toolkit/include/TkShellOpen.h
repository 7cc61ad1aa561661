#pragma once
// Opens a file or web page with the desktop's application (xdg-open, no
// shell, the target as one argument). Tests intercept it with setHook.
#include <functional>
#include <string_view>

namespace krvtk {

enum class OpenResult {
  kOpened,
  kNoApplication,  // nothing handles that kind of file
  kFailed,         // the file is missing or the application failed
  kRefused,        // empty, or starts with '-' (would read as an option)
};

class ShellOpen {
 public:
  using Hook = std::function<OpenResult(std::string_view target)>;
  static OpenResult open(std::string_view target);
  static void setHook(Hook hook);
};

}  // namespace krvtk
