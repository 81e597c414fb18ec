#include "app/missing_display.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string_view Platform() { return Variable("QT_QPA_PLATFORM"); }

std::string Message(std::string_view russian, std::string_view english) {
  return "undracalc: нет дисплея: " + std::string(russian) +
         "\nundracalc: no display: " + std::string(english) + "\n";
}

QtMessageHandler qtHandler = nullptr;

// Qt's fatal message while it connects is its failure to reach the display.
void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
  if (type != QtFatalMsg) return qtHandler(type, context, text);
  const char* variable = Variable("DISPLAY").empty() ? "WAYLAND_DISPLAY" : "DISPLAY";
  const std::string named = std::string(variable) + "=" + std::string(Variable(variable));
  std::fputs(Message("не удалось подключиться к " + named, "cannot connect to " + named).c_str(),
             stderr);
  std::_Exit(1);
}

}  // namespace

std::string MissingDisplay() {
  // Without a choice Qt takes an X display or a Wayland one, whichever is
  // named; a platform chosen by name (offscreen, vnc, ...) is left to Qt,
  // except X, which needs its display.
  if (Platform().empty() && Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty()) {
    return Message("не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY",
                   "neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (Platform().starts_with("xcb") && Variable("DISPLAY").empty()) {
    return Message("не задана переменная DISPLAY", "DISPLAY is not set");
  }
  return {};
}

UnreachableDisplayReport::UnreachableDisplayReport() {
  if (Platform().empty() || Platform().starts_with("xcb") || Platform().starts_with("wayland")) {
    qtHandler = qInstallMessageHandler(ReportUnreachableDisplay);
  }
}

UnreachableDisplayReport::~UnreachableDisplayReport() {
  if (qtHandler != nullptr) qInstallMessageHandler(qtHandler);
  qtHandler = nullptr;
}
