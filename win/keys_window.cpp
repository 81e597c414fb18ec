#include "win/keys_window.h"

#include <algorithm>

#include "win/utf.h"
#include "win/window_class.h"

namespace {

constexpr wchar_t kKeysWindowClass[] = L"UndracalcKeys";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// Each group under its title, a line a shortcut, the keys and their meaning
// a tab apart, an empty line between groups; an edit breaks lines at CR LF.
std::wstring LinesOf(const std::vector<KeysGroup>& groups) {
  std::wstring text;
  for (const KeysGroup& group : groups) {
    if (!text.empty()) text += L"\r\n";
    text += Wide(group.title) + L"\r\n";
    for (const KeysLine& line : group.lines) {
      text += Wide(line.keys) + L'\t' + Wide(line.meaning) + L"\r\n";
    }
  }
  return text;
}

}  // namespace

KeysWindow::KeysWindow(HINSTANCE instance) {
  RegisterWindowClass(instance, kKeysWindowClass, Proc, GetSysColorBrush(COLOR_BTNFACE));
}

KeysWindow::~KeysWindow() { Close(); }

void KeysWindow::Open(HWND calculator, const std::vector<KeysGroup>& groups, HFONT font) {
  if (hwnd_ == nullptr) {
    // The calculator's place and size: wherever it fits, this window does.
    RECT place{};
    GetWindowRect(calculator, &place);
    hwnd_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kKeysWindowClass, Wide(kKeysWindowTitle).c_str(),
                            kStyle, place.left, place.top, place.right - place.left,
                            place.bottom - place.top, calculator, nullptr, nullptr, this);
    RECT inside{};
    GetClientRect(hwnd_, &inside);
    text_ = CreateWindowExW(
        0, L"EDIT", LinesOf(groups).c_str(),
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
        inside.right, inside.bottom, hwnd_, nullptr, nullptr, nullptr);
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetKeysColumn(groups, font);
  }
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  // A screen reader starts reading at the top.
  SetFocus(text_);
  SendMessageW(text_, EM_SETSEL, 0, 0);
}

void KeysWindow::SetKeysColumn(const std::vector<KeysGroup>& groups, HFONT font) {
  // The meanings start at one tab stop, just right of the widest keys.
  HDC dc = GetDC(text_);
  HGDIOBJ old = SelectObject(dc, font);
  int widest = 0;
  for (const KeysGroup& group : groups) {
    for (const KeysLine& line : group.lines) {
      const std::wstring keys = Wide(line.keys);
      SIZE size{};
      GetTextExtentPoint32W(dc, keys.c_str(), static_cast<int>(keys.size()), &size);
      widest = std::max(widest, static_cast<int>(size.cx));
    }
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(text_, dc);
  // An edit's tab stops are in dialog units, a quarter of the font's
  // average character width each.
  const int average = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
  int stop = (widest + 2 * average) * 4 / average;
  SendMessageW(text_, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

void KeysWindow::Close() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

bool KeysWindow::Closes(const MSG& message) {
  if (hwnd_ == nullptr || (message.hwnd != hwnd_ && message.hwnd != text_)) return false;
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
  Close();
  return true;
}

LRESULT CALLBACK KeysWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<KeysWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && self != nullptr && self->text_ != nullptr) {
        SetFocus(self->text_);
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      // The read-only text keeps the white of an edit.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_NCDESTROY:
      if (self != nullptr) {
        self->hwnd_ = nullptr;
        self->text_ = nullptr;
      }
      break;
    default: break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
