#pragma once
// A user-visible error: a dialog (zenity --error, no shell) when a display is
// there, else a line on stderr. Tests intercept it with setHook.
#include <functional>
#include <string_view>

namespace krvtk {

class MessageBox {
 public:
  using Hook = std::function<void(std::string_view title, std::string_view text)>;
  static void show(std::string_view title, std::string_view text);
  static void setHook(Hook hook);
};

}  // namespace krvtk
