#include "win/number_edits.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <optional>
#include <string>

#include "core/number_edit.h"
#include "win/utf.h"
#include "win/window_text.h"

namespace {

constexpr UINT_PTR kNumberEditSubclass = 1;

// A typed character (a control character edits, it adds nothing) or a paste,
// which Ctrl+V and the context menu send alike.
bool AddsText(UINT message, WPARAM wParam) {
  return message == WM_PASTE || (message == WM_CHAR && wParam >= L' ' && wParam != 0x7F);
}

// The edit does the change as usual; it is then checked against the text the
// edit held before, and undone or completed as the rule says.
LRESULT CALLBACK NumberEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
  if (!AddsText(message, wParam)) return DefSubclassProc(edit, message, wParam, lParam);
  const std::wstring before = WindowText(edit);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
  const std::wstring after = WindowText(edit);
  if (after == before) return result;

  const std::optional<std::string> taken = EditedNumberText(Utf8(before), Utf8(after));
  if (!taken) {
    SetWindowTextW(edit, before.c_str());
    SendMessageW(edit, EM_SETSEL, start, end);
    return result;
  }
  const std::wstring text = Wide(*taken);
  if (text != after) {
    // A trimmed paste: the caret stays after what was pasted.
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const auto lost = static_cast<DWORD>(after.size() - text.size());
    caret = std::min(caret > lost ? caret - lost : 0, static_cast<DWORD>(text.size()));
    SetWindowTextW(edit, text.c_str());
    SendMessageW(edit, EM_SETSEL, caret, caret);
  }
  return result;
}

}  // namespace

void GuardIfNumberEdit(const WinControl& control) {
  if (control.hwnd == nullptr || control.described->kind != ControlKind::Edit) return;
  for (const Control edit : kNumberEdits) {
    if (ControlName(edit) == control.described->name) {
      SetWindowSubclass(control.hwnd, NumberEditProc, kNumberEditSubclass, 0);
      return;
    }
  }
}
