#include "win/win_main_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "shell/spin_edit_text.h"
#include "win/display_fit.h"
#include "win/screen_place.h"
#include "win/utf.h"
#include "win/window_text.h"

void ShowModalMessage(HWND owner, std::string_view text) {
  // A message box breaks lines at CR LF.
  std::wstring lines;
  for (const wchar_t c : Wide(text)) {
    lines += c;
    if (c == L'\r') lines += L'\n';
  }
  const std::wstring title = owner != nullptr ? WindowText(owner) : std::wstring();
  MessageBoxW(owner, lines.c_str(), title.c_str(), MB_OK);
}

WinMainView::WinMainView(HWND window, WindowControls& controls)
    : window_(window), controls_(controls) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    controls_of_[i] = controls.Find(ControlName(static_cast<Control>(i)));
  }
}

std::string WinMainView::EditText(Control edit) const {
  const WinControl* field = Make(edit);
  return field == nullptr || field->hwnd == nullptr ? std::string() : Utf8(WindowText(field->hwnd));
}

void WinMainView::SetEditText(Control edit, std::string_view text) {
  const WinControl* field = Make(edit);
  if (field == nullptr || field->hwnd == nullptr) return;
  const std::wstring wide = Wide(text);
  const bool changed = WindowText(field->hwnd) != wide;
  SetWindowTextW(field->hwnd, wide.c_str());
  // Windows puts the caret first; the user typing into the edit goes on
  // after the calculator's text, as in the Qt window ("1", then "e").
  if (GetFocus() == field->hwnd) {
    SendMessageW(field->hwnd, EM_SETSEL, wide.size(), wide.size());
  }
  if (edit == Control::EditIndication) ShowDisplayText(controls_, *field);
  // A result the calculator puts in is read out, as typing is.
  if (changed) AnnounceValueChange(field->hwnd);
}

void WinMainView::SetCaption(Control control, std::string_view caption) {
  WinControl* target = Make(control);
  if (target == nullptr) return;
  target->caption = Wide(caption);
  switch (target->described->kind) {
    case ControlKind::Label:
      SetWindowTextW(target->hwnd, target->caption.c_str());
      controls_.FitLabel(*target);
      // Its name, where it says what the caption shows, follows it.
      if (std::wstring name = Wide(SpokenCaptionOf(*target)); !name.empty()) {
        target->spoken.name = std::move(name);
        AnnounceNameChange(target->hwnd);
      }
      break;
    case ControlKind::Key:
      // The window text stays the hint while the key has no caption.
      if (!target->caption.empty()) SetWindowTextW(target->hwnd, target->caption.c_str());
      InvalidateRect(target->hwnd, nullptr, TRUE);
      break;
    case ControlKind::MenuItem: {
      std::wstring text = MenuItemText(*target);
      MENUITEMINFOW item{};
      item.cbSize = sizeof item;
      item.fMask = MIIM_STRING;
      item.dwTypeData = text.data();
      SetMenuItemInfoW(target->menu, target->id, FALSE, &item);
      break;
    }
    default: break;
  }
}

void WinMainView::AppendHistoryLine(std::string_view line) {
  const WinControl* history = Make(Control::MemoCalculus);
  if (history == nullptr || history->hwnd == nullptr) return;
  const HWND memo = history->hwnd;
  // Only the new line goes in, at the end: the text before it is not set
  // again, so that a long history stays quick.
  const std::wstring text = L"\r\n" + Wide(line);
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(memo));
  SendMessageW(memo, EM_SETSEL, end, static_cast<LPARAM>(end));
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  // The caret rests at the start of the new line, so the history shows its
  // last line from its left edge.
  const WPARAM start = end + 2;
  SendMessageW(memo, EM_SETSEL, start, static_cast<LPARAM>(start));
  SendMessageW(memo, EM_SCROLLCARET, 0, 0);
}

void WinMainView::ShowMessage(std::string_view text) { ShowModalMessage(window_, text); }

void WinMainView::CheckMenuItem(Control item) {
  const WinControl* target = Make(item);
  if (target == nullptr || target->menu == nullptr) return;
  // The radio group is the run of items of the same group in the same menu.
  UINT first = target->id;
  UINT last = target->id;
  for (const WinControl& other : controls_.All()) {
    if (other.menu == target->menu && other.described->kind == ControlKind::MenuItem &&
        other.described->group == target->described->group) {
      first = std::min(first, other.id);
      last = std::max(last, other.id);
    }
  }
  CheckMenuRadioItem(target->menu, first, last, target->id, MF_BYCOMMAND);
}

int WinMainView::SpinValue(Control spin) const {
  const WinControl* target = Make(spin);
  if (target == nullptr || target->arrows == nullptr) return 0;
  const DescribedControl& d = *target->described;
  // What the edit holds counts, read by the spin edits' rule; otherwise the
  // last value the arrows held.
  const std::optional<int> typed =
      SpinEditValue(Utf8(WindowText(target->hwnd)), d.minimum, d.maximum);
  if (typed) return *typed;
  BOOL failed = FALSE;
  const int value = static_cast<int>(
      SendMessageW(target->arrows, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
  return std::clamp(value, d.minimum, d.maximum);
}

void WinMainView::SetShiftLabelVisible(bool visible) {
  if (const WinControl* label = Make(Control::LabelShift); label != nullptr && label->hwnd) {
    ShowWindow(label->hwnd, visible ? SW_SHOWNA : SW_HIDE);
  }
  // The Shift key is heard as pressed while the mode is on.
  WinControl* key = Make(Control::BitBtnShift);
  if (key != nullptr && key->hwnd != nullptr && key->spoken.pressed != visible) {
    key->spoken.pressed = visible;
    AnnounceStateChange(key->hwnd);
  }
}

void WinMainView::SetInversePictureVisible(Control key, bool visible) {
  WinControl* target = Make(key);
  if (target == nullptr || target->hwnd == nullptr) return;
  target->pictureVisible = visible;
  InvalidateRect(target->hwnd, nullptr, TRUE);
  // The key runs the inverse function while its picture shows, and is
  // heard by that function's name.
  const DescribedControl& d = *target->described;
  if (d.inverseAccessibleName.empty()) return;
  std::wstring name = Wide(visible ? d.inverseAccessibleName : d.accessibleName);
  if (name == target->spoken.name) return;
  target->spoken.name = std::move(name);
  AnnounceNameChange(target->hwnd);
}

void WinMainView::TurnRightToLeft(Control key) {
  if (WinControl* target = Make(key); target != nullptr && target->hwnd != nullptr) {
    target->rightToLeft = true;
    InvalidateRect(target->hwnd, nullptr, TRUE);
  }
}

bool WinMainView::MadeHasFocus(Control control) const {
  const WinControl* target = Made(control);
  return target != nullptr && target->hwnd != nullptr && GetFocus() == target->hwnd;
}

void WinMainView::GiveFocus(Control control) {
  if (const WinControl* target = Make(control); target != nullptr && target->hwnd != nullptr) {
    SetFocus(target->hwnd);
  }
}

void WinMainView::SelectAllDisplayText() {
  if (const WinControl* display = Make(Control::EditIndication); display != nullptr) {
    SendMessageW(display->hwnd, EM_SETSEL, 0, -1);
  }
}

void WinMainView::CopyDisplaySelection() {
  const WinControl* display = Make(Control::EditIndication);
  if (display == nullptr || display->hwnd == nullptr) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(display->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(display->hwnd);
  if (start >= end || end > text.size()) return;
  const std::wstring selected = text.substr(start, end - start);
  const std::size_t bytes = (selected.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  std::memcpy(GlobalLock(memory), selected.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(window_)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // The clipboard owns the memory once it takes it.
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

void WinMainView::DrawAt(UINT windowDpi, UINT dpi) {
  controls_.ApplyDpi(windowDpi, dpi);
  if (const WinControl* display = Made(Control::EditIndication)) {
    ShowDisplayText(controls_, *display);
  }
}

void WinMainView::SetBounds(int width, int height, int left, int top) {
  // The sizes are the window's inside, menu bar included, as the
  // description gives them, drawn smaller where the window would not fit its
  // monitor; the frame comes on top, at the window's DPI.
  const HMONITOR monitor = MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY);
  const UINT dpi = controls_.DpiToDraw(monitor, controls_.WindowDpi());
  if (dpi != controls_.Dpi()) DrawAt(controls_.WindowDpi(), dpi);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  const RECT bounds = OuterBounds(
      monitor, controls_.WindowDpi(), style, exStyle,
      {controls_.Scale(width), controls_.Scale(height - controls_.DescribedMenuHeight())},
      {controls_.Scale(left), controls_.Scale(top)});
  // A window made where it belongs is not moved again.
  RECT now;
  if (GetWindowRect(window_, &now) && EqualRect(&now, &bounds)) return;
  SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinMainView::CloseWindow() { PostMessageW(window_, WM_CLOSE, 0, 0); }
