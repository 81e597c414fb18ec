// The Windows window on any screen, and long numbers in its display: drawn
// at a smaller DPI where the window would not fit its monitor at its own,
// every control in proportion and in reach; a long number shown whole in a
// smaller font, or else from its beginning.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/display_font.h"
#include "tests/support/long_results.h"
#include "win/tests/win_window_fixture.h"
#include "win/utf.h"
#include "win/window_text.h"

namespace {

// The number with another first digit.
std::string OtherFirstDigit(std::string digits) {
  digits[0] = OtherDigit(digits[0]);
  return digits;
}

class WinWindowFitTest : public WinWindowTest {
 protected:
  // A click of the left mouse button in the middle of a key.
  void Click(const char* key) {
    const HWND hwnd = Control(key).hwnd;
    RECT area;
    GetClientRect(hwnd, &area);
    const LPARAM at = MAKELPARAM(area.right / 2, area.bottom / 2);
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
    Pump();
  }
  void Choose(const char* item) {
    SendMessageW(window_->Handle(), WM_COMMAND, Control(item).id, 0);
    Pump();
  }
  // What the display shows on the screen, pixel by pixel.
  std::vector<COLORREF> DisplayPicture() {
    const HWND display = Control("EditIndication").hwnd;
    RedrawWindow(display, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT area;
    GetClientRect(display, &area);
    const HDC screen = GetDC(display);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < area.bottom; ++y) {
      for (int x = 0; x < area.right; ++x) pixels.push_back(GetPixel(screen, x, y));
    }
    ReleaseDC(display, screen);
    return pixels;
  }
  // Whether the display's first character, the sign where there is one,
  // begins inside the display's room for text.
  bool FirstCharacterInView() {
    const HWND display = Control("EditIndication").hwnd;
    const auto place = static_cast<DWORD>(SendMessageW(display, EM_POSFROMCHAR, 0, 0));
    const auto margins = static_cast<DWORD>(SendMessageW(display, EM_GETMARGINS, 0, 0));
    return static_cast<short>(LOWORD(place)) >= static_cast<short>(LOWORD(margins));
  }
  int DisplayFontHeight() {
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(Control("EditIndication").hwnd, WM_GETFONT, 0, 0));
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    return -described.lfHeight;
  }
};

// 192 DPI on the test's screen of 1280 × 1024: the window, 1710 pixels wide
// at that DPI, does not fit; it is drawn at the largest DPI at which it does.
TEST_F(WinWindowFitTest, WhereTheWindowWouldNotFitItIsDrawnAtASmallerDpi) {
  const HWND window = window_->Handle();
  RECT outer;
  GetWindowRect(window, &outer);
  RECT suggested = {outer.left, outer.top, outer.left + (outer.right - outer.left) * 2,
                    outer.top + (outer.bottom - outer.top) * 2};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Pump();
  EXPECT_EQ(window_->Controls().WindowDpi(), 192u);
  const int dpi = static_cast<int>(window_->Controls().Dpi());
  EXPECT_LT(dpi, 192);
  EXPECT_GE(dpi, 96);

  // Its inside as described at that DPI, the whole window in the work area,
  // and one more dot per inch would not fit it. (The menu bar keeps the
  // height of the DPI the test runs at, less than the frame counts for it
  // at 192: the inside is higher by the difference.)
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, MulDiv(855, dpi, 96));
  EXPECT_GE(client.bottom, MulDiv(396, dpi, 96));
  GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  EXPECT_TRUE(outer.left >= work.left && outer.top >= work.top && outer.right <= work.right &&
              outer.bottom <= work.bottom);
  const int wider = MulDiv(855, dpi + 1, 96) - client.right;
  const int higher = MulDiv(396, dpi + 1, 96) - client.bottom;
  EXPECT_TRUE(outer.right - outer.left + wider > work.right - work.left ||
              outer.bottom - outer.top + higher > work.bottom - work.top);

  // Every control in proportion, a page shown now as well, and inside the
  // window (the history, described a pixel wider than the window, as wide
  // beyond it).
  ShowEveryPage();
  for (const WinControl& control : window_->Controls().All()) {
    const DescribedControl& d = *control.described;
    if (d.kind != ControlKind::Key && d.kind != ControlKind::Edit && d.kind != ControlKind::Memo &&
        d.kind != ControlKind::Panel) {
      continue;
    }
    SCOPED_TRACE(std::string(d.name));
    ASSERT_NE(control.hwnd, nullptr);
    RECT place;
    GetWindowRect(control.hwnd, &place);
    RECT inWindow = place;
    MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, MulDiv(d.left, dpi, 96));
    EXPECT_EQ(place.top, MulDiv(d.top, dpi, 96));
    EXPECT_EQ(place.right - place.left, MulDiv(d.width, dpi, 96));
    EXPECT_EQ(place.bottom - place.top, MulDiv(d.height, dpi, 96));
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&inWindow), 2);
    EXPECT_TRUE(inWindow.left >= 0 && inWindow.top >= 0 && inWindow.right <= client.right + 1 &&
                inWindow.bottom <= client.bottom);
    if (d.kind != ControlKind::Panel) {
      EXPECT_EQ(SendMessageW(control.hwnd, WM_GETFONT, 0, 0),
                reinterpret_cast<LRESULT>(window_->Controls().FontOf(control)));
    }
  }

  // The farthest key works, and the history tells it.
  Type(Control("BitBtnNumber7").hwnd, "12+3");
  Click("BitBtnEqual");
  EXPECT_NE(WindowText(Control("MemoCalculus").hwnd).find(L"12.0000 плюс 3.0000 = 15.0000"),
            std::wstring::npos);

  // Back at 96 DPI, the window is as described.
  RECT half = {outer.left, outer.top, outer.left + (outer.right - outer.left) / 2,
               outer.top + (outer.bottom - outer.top) / 2};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&half));
  Pump();
  EXPECT_EQ(window_->Controls().Dpi(), 96u);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 855);
  EXPECT_EQ(client.bottom, 396);
}

// A long result at 10 decimals, then the same number typed in with another
// first digit: the pictures differ where the first digit shows, and are the
// same where the display shows only the end of the number; the sign, left
// of the first digit, begins inside the display. Typed digit by digit, the
// number shows its beginning after every key.
TEST_F(WinWindowFitTest, ALongResultShowsWholeInASmallerFont) {
  const HWND typing = Control("BitBtnNumber7").hwnd;
  Choose("MenuIMathExactness10");
  for (const LongResultCase& c : kLongResultCases) {
    SCOPED_TRACE(c.what);
    Click("BitBtnResetAllSettings");
    Type(typing, c.digits);
    for (const char* key : c.keys) {
      if (key != nullptr) Click(key);
    }
    const std::string shown = Display();
    SCOPED_TRACE(shown);
    ASSERT_EQ(shown.rfind(c.starts, 0), 0u);
    ASSERT_EQ(shown.substr(shown.size() - 11), ".0000000000");
    const int height = DisplayFontHeight();
    EXPECT_LT(height, 19);
    EXPECT_GT(height, kSmallestDisplayFont);
    const std::vector<COLORREF> result = DisplayPicture();
    EXPECT_TRUE(FirstCharacterInView()) << "the sign is out of view";
    const bool negative = shown[0] == '-';
    const std::string magnitude = shown.substr(negative ? 1 : 0);
    // Typed in after the reset key, the sign key last.
    const auto typed = [&](const std::string& digits, bool sign) {
      Click("BitBtnResetAllSettings");
      Type(typing, digits);
      if (sign) Click("BitBtnChangeMathCharacter");
      EXPECT_EQ(DisplayFontHeight(), height) << Display();
      return DisplayPicture();
    };
    EXPECT_NE(typed(OtherFirstDigit(magnitude), negative), result)
        << "the first digit is out of view";
  }
}

// A number too long even for the smallest font (longer than any the
// calculator takes from the user or makes, 44 characters) shows its sign and
// first digits: its picture differs from the one with another first digit,
// and the sign begins inside the display.
TEST_F(WinWindowFitTest, ANumberTooLongForTheSmallestFontShowsItsBeginning) {
  std::string digits;
  for (int i = 0; i < 7; ++i) digits += "1234567890";
  const HWND display = Control("EditIndication").hwnd;
  const auto shown = [&](const std::string& text) {
    window_->View().SetEditText(::Control::EditIndication, text);
    Pump();
    EXPECT_EQ(DisplayFontHeight(), kSmallestDisplayFont);
    DWORD start = 1;
    SendMessageW(display, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 0u);
    EXPECT_TRUE(FirstCharacterInView()) << "the sign is out of view";
    return DisplayPicture();
  };
  const std::vector<COLORREF> result = shown("-" + digits);
  EXPECT_NE(shown("-" + OtherFirstDigit(digits)), result) << "the first digit is out of view";
}

}  // namespace
