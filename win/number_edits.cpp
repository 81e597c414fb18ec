#include "win/number_edits.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on

#include <optional>
#include <string>

#include "core/number_edit.h"
#include "win/utf.h"
#include "win/window_text.h"

namespace {

// A typed character (a control character edits, it adds nothing) or a paste,
// which Ctrl+V and the context menu send alike.
bool AddsText(UINT message, WPARAM wParam) {
  return message == WM_PASTE || (message == WM_CHAR && wParam >= L' ' && wParam != 0x7F);
}

// The edit does the change as usual; it is then checked against the text the
// edit held before, and undone or completed as the rule says. The subclass's
// id is the edit's control, its data the rule.
LRESULT CALLBACK NumberEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR control, DWORD_PTR rule) {
  if (!AddsText(message, wParam)) return DefSubclassProc(edit, message, wParam, lParam);
  const std::wstring before = WindowText(edit);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
  const std::wstring after = WindowText(edit);
  if (after == before) return result;

  const std::optional<EditedNumber> edited = (*reinterpret_cast<const NumberEditRule*>(rule))(
      static_cast<Control>(control), Utf8(before), Utf8(after));
  if (!edited) {
    SetWindowTextW(edit, before.c_str());
    SendMessageW(edit, EM_SETSEL, start, end);
    return result;
  }
  const std::wstring text = Wide(edited->text);
  if (text != after) {
    // Trimmed, converted or a new number: the caret after what was put in.
    const std::size_t caret = Utf16Caret(*edited);
    SetWindowTextW(edit, text.c_str());
    SendMessageW(edit, EM_SETSEL, caret, caret);
  }
  return result;
}

}  // namespace

void GuardIfNumberEdit(const WinControl& control, const NumberEditRule& rule) {
  if (control.hwnd == nullptr || control.described->kind != ControlKind::Edit) return;
  for (const Control edit : kNumberEdits) {
    if (ControlName(edit) == control.described->name) {
      SetWindowSubclass(control.hwnd, NumberEditProc, static_cast<UINT_PTR>(edit),
                        reinterpret_cast<DWORD_PTR>(&rule));
      return;
    }
  }
}
