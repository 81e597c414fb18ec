#include "app/missing_display.h"

#include <cstdlib>
#include <string_view>

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::string Message(std::string_view russian, std::string_view english) {
  return "undracalc: нет дисплея: " + std::string(russian) +
         "\nundracalc: no display: " + std::string(english) + "\n";
}

}  // namespace

std::string MissingDisplay() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const std::string_view platform = chosen != nullptr ? chosen : "";
  // Without a choice Qt takes an X display or a Wayland one, whichever is
  // named; a platform chosen by name (offscreen, vnc, ...) is left to Qt,
  // except X, which needs its display.
  if (platform.empty() && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    return Message("не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY",
                   "neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (platform.starts_with("xcb") && !Set("DISPLAY")) {
    return Message("не задана переменная DISPLAY", "DISPLAY is not set");
  }
  return {};
}
