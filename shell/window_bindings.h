#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tbase.h"
#include "shell/described_controls.h"
#include "shell/keyboard_shortcuts.h"

// What a number edit holds after the user typed or pasted into it, changing
// before into after; nothing when it keeps before (TBase::NumberEditChange).
// A window's number edits are guarded by it.
using NumberEditRule = std::function<std::optional<EditedNumber>(
    Control edit, std::string_view before, std::string_view after)>;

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
  // Enter in one of the equation's three edits presses its solve key.
  void KeyPress(char32_t& key);
  // A change the user makes to a number edit, as NumberEditRule; a failure
  // that escapes the calculator keeps the edit's text.
  std::optional<EditedNumber> NumberEditChange(Control edit, std::string_view before,
                                               std::string_view after);
  // A key going down, by its place on the keyboard: the shortcut of the
  // chord (keyboard_shortcuts.h), with the focus as the calculator sees it,
  // or null when there is none. Its calculator's part has run; its window's
  // part (pages, menu bar, keys window) is for the window to do. With text
  // selected in the focused field, the copy key's chord is left to the field.
  const Shortcut* KeyDown(const KeyChord& chord, bool focusedFieldHasSelection = false);

 private:
  TBase& calculator_;
  std::function<void(std::string_view)> showFailure_;
  std::vector<ClickBinding> clicks_;
  std::vector<std::string> problems_;
  bool resizing_ = false;
};
