/*
 * Connects a window's controls and events to the calculator's handlers. The constructor matches
 * the handler table against the described controls by name, collecting usable click bindings and
 * recording each mismatch as a problem instead of failing. Later events reach the calculator's
 * handlers through Run, which sets up the floating-point state and turns an escaping exception
 * into a shown message.
 */
#include "shell/window_bindings.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/error_messages.h"
#include "core/float_state.h"
#include "core/handler_table.h"

namespace {

constexpr std::string_view kResizeHandler = "FormResize";
constexpr std::string_view kClickEvent = "Click";

constexpr std::array<Control, 3> kEquationEdits = {
    Control::EditaxxQuadratic, Control::EditbxQuadratic, Control::EditcQuadratic};

bool IsClickable(ControlKind kind) {
  return kind == ControlKind::Key || kind == ControlKind::MenuItem;
}

}  // namespace

WindowBindings::WindowBindings(TBase& calculator,
                               std::function<void(std::string_view text)> showFailure,
                               const std::function<bool(std::string_view name)>& windowHas)
    : calculator_(calculator), showFailure_(std::move(showFailure)) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const std::string_view name = ControlName(static_cast<Control>(i));
    if (!windowHas(name)) problems_.push_back(std::string(name) + ": no control");
  }
  for (const HandlerEntry& entry : HandlerTable()) {
    // The resize handler belongs to no control and is called from Resize, so it must not be
    // counted as a mismatch.
    if (entry.name == kResizeHandler) continue;
    if (!entry.name.ends_with(kClickEvent)) {
      problems_.push_back(std::string(entry.name) + ": not a click handler");
      continue;
    }
    // BitBtnQuadraticClick loses its last five characters and is looked up as BitBtnQuadratic, so
    // renaming a control or its handler alone breaks the match.
    const std::string_view name = entry.name.substr(0, entry.name.size() - kClickEvent.size());
    const DescribedControl* control = FindDescribedControl(name);
    if (control == nullptr || !IsClickable(control->kind) || !windowHas(name)) {
      problems_.push_back(std::string(entry.name) + ": no key or menu item " + std::string(name));
      continue;
    }
    clicks_.push_back({control, entry.method});
  }
}

void WindowBindings::Run(const std::function<void()>& handler) {
  try {
    // Ends before a failure is shown: the message is the window's.
    const CalculatorFloatState calculatorsState;
    handler();
  } catch (const std::exception& failure) {
    showFailure_(failure.what());
  } catch (...) {
    showFailure_(kUnexpectedFailureMessage);
  }
}

void WindowBindings::Create() {
  Run([this] { calculator_.FormCreate(); });
}

void WindowBindings::Click(const ClickBinding& binding) {
  Run([this, &binding] { (calculator_.*binding.handler)(); });
}

void WindowBindings::Resize() {
  if (resizing_) return;
  resizing_ = true;
  Run([this] { calculator_.FormResize(); });
  // Run catches what FormResize throws, so a failure there does not by itself leave later resizes
  // ignored.
  resizing_ = false;
}

void WindowBindings::MemoryKeyDown(MouseButton button) {
  Run([this, button] { calculator_.BitBtn1MouseDown(button); });
}

void WindowBindings::MemoryKeyContextMenu() { MemoryKeyDown(MouseButton::Right); }

void WindowBindings::KeyPress(char32_t& key) {
  // Enter in an edit of the equation presses its solve key; the character
  // map leaves the edits of the problem pages their Enter.
  const bool inEquation = std::ranges::any_of(
      kEquationEdits, [this](Control edit) { return calculator_.View.HasFocus(edit); });
  if (key == kEnter && inEquation) {
    // Cleared before the handler runs, so Enter counts as taken even when solving fails.
    key = 0;
    Run([this] { calculator_.BitBtnQuadraticClick(); });
    return;
  }
  Run([this, &key] { calculator_.FormKeyPress(key); });
}

std::optional<EditedNumber> WindowBindings::NumberEditChange(Control edit, std::string_view before,
                                                             std::string_view after) {
  // Stays empty if the call throws, because the assignment is then never reached.
  std::optional<EditedNumber> edited;
  Run([&] { edited = calculator_.NumberEditChange(edit, before, after); });
  return edited;
}

const Shortcut* WindowBindings::KeyDown(const KeyChord& chord, bool focusedFieldHasSelection) {
  const Shortcut* shortcut = FindShortcut(chord, ProblemEditHasFocus(calculator_.View));
  if (shortcut == nullptr || (shortcut->yieldsToSelection && focusedFieldHasSelection)) {
    return nullptr;
  }
  Run([this, shortcut] { PressShortcut(calculator_, *shortcut); });
  // Run shows a failure of the shortcut and returns normally, so a non-null result means the chord
  // was matched, not that its action succeeded.
  return shortcut;
}
