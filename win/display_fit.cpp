/*
 * Picks a font size at which the display's text fits its edit box, and scrolls to the start of the
 * text when no size is enough.
 */
#include "win/display_fit.h"

#include "shell/display_font.h"
#include "win/window_text.h"

namespace {

// Fits the font; whether the whole text shows.
bool FitFont(WindowControls& controls, const WinControl& display) {
  if (display.hwnd == nullptr) return true;
  const std::wstring text = WindowText(display.hwnd);
  RECT inside{};
  GetClientRect(display.hwnd, &inside);
  // The left margin is in the low word and the right in the high word. A box 200 wide with margins
  // of 2 leaves 200 - 2 - 2 - 1 = 195 pixels.
  const auto margins = static_cast<DWORD>(SendMessageW(display.hwnd, EM_GETMARGINS, 0, 0));
  // A pixel for the caret at the end of the text.
  const int room = inside.right - inside.left - LOWORD(margins) - HIWORD(margins) - 1;
  const DisplayFont fitted = FitDisplayFont(display.fontPixelSize, [&](int pixels) {
    return controls.TextWidth(controls.FontOf(display, pixels), text) <= room;
  });
  const HFONT font = controls.FontOf(display, fitted.pixels);
  // Setting the font repaints the edit, so an unchanged one is left alone.
  if (reinterpret_cast<HFONT>(SendMessageW(display.hwnd, WM_GETFONT, 0, 0)) != font) {
    SendMessageW(display.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  return fitted.whole;
}

}  // namespace

void ShowDisplayText(WindowControls& controls, const WinControl& display) {
  if (FitFont(controls, display) || display.hwnd == nullptr) return;
  // The caret must move first, because EM_SCROLLCARET scrolls to wherever it stands.
  SendMessageW(display.hwnd, EM_SETSEL, 0, 0);
  SendMessageW(display.hwnd, EM_SCROLLCARET, 0, 0);
}
