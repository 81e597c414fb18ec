#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tbase.h"
#include "shell/described_controls.h"

// A key or menu item of the description whose click runs a handler.
struct ClickBinding {
  const DescribedControl* control;
  Handler handler;
};

// How every window is bound to the calculator, decided here once: a window
// finds its own controls by name and hands their events to these calls, and
// does nothing else with them.
class WindowBindings {
 public:
  // The text of the message shown when a handler fails in a way the
  // calculator has no message for.
  static constexpr std::string_view kUnexpectedFailure = "Непредвиденная ошибка";

  // showFailure shows the text of a failure that escaped a handler, in the
  // window's own message; windowHas tells whether the window has a control
  // of a name. Every control of the list (core/main_view.h) and every key and
  // menu item a click handler needs must be there: the names that are not
  // become problems.
  WindowBindings(TBase& calculator, std::function<void(std::string_view text)> showFailure,
                 const std::function<bool(std::string_view name)>& windowHas);

  // Every handler of a click, from the handler table, with its key or menu
  // item; the window connects each control's click to Click.
  const std::vector<ClickBinding>& Clicks() const { return clicks_; }

  // What did not match between the window and the calculator: a handler
  // with no key or menu item of its name, a control the window lacks. Empty
  // for a complete window.
  const std::vector<std::string>& Problems() const { return problems_; }

  // Runs a handler in the calculator's floating-point state
  // (core/float_state.h); whatever escapes it is shown, never thrown further.
  void Run(const std::function<void()>& handler);

  // The window's events, each through Run.
  void Create();
  void Click(const ClickBinding& binding);
  // A change of the window's size. FormResize sets the size itself: the
  // resize that causes is not handled again.
  void Resize();
  // A mouse button down on the memory key (Control::BitBtn1): the left and
  // the right button each have their action.
  void MemoryKeyDown(MouseButton button);
  // The context-menu key (or Shift+F10) on the focused memory key: it
  // recalls, as the right button does.
  void MemoryKeyContextMenu();
  // A typed character; set to 0 when the calculator took it for itself.
  void KeyPress(char32_t& key);

 private:
  TBase& calculator_;
  std::function<void(std::string_view)> showFailure_;
  std::vector<ClickBinding> clicks_;
  std::vector<std::string> problems_;
  bool resizing_ = false;
};
