// The Windows window built from its description, worked through its own
// message handling: places, captions and hints, key preview and Enter, spin
// edits, radio menus, the resize rule and a long history.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win/tests/win_window_fixture.h"
#include "win/utf.h"
#include "win/win_main_window.h"
#include "win/window_text.h"

namespace {

// Puts text on the clipboard, as another program's copy does.
void SetClipboardText(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

TEST_F(WinWindowTest, EveryControlStandsWhereTheDescriptionPutsIt) {
  EXPECT_TRUE(window_->BindingProblems().empty());
  ShowEveryPage();
  int placed = 0;
  for (const WinControl& control : window_->Controls().All()) {
    const DescribedControl& d = *control.described;
    if (d.kind != ControlKind::Key && d.kind != ControlKind::Edit && d.kind != ControlKind::Label &&
        d.kind != ControlKind::Memo && d.kind != ControlKind::Panel) {
      continue;
    }
    SCOPED_TRACE(std::string(d.name));
    ASSERT_NE(control.hwnd, nullptr);
    RECT place;
    GetWindowRect(control.hwnd, &place);
    MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, d.left);
    EXPECT_EQ(place.top, d.top);
    EXPECT_EQ(place.bottom - place.top, d.height);
    // A label may have grown to its caption.
    if (d.kind != ControlKind::Label) {
      EXPECT_EQ(place.right - place.left, d.width);
    }
    ++placed;
  }
  // Keys, labels, edits, the history and the panels.
  EXPECT_EQ(placed, 63 + 13 + 8 + 1 + 3);
}

TEST_F(WinWindowTest, KeysWithoutCaptionAreReadOutByTheirHint) {
  ShowEveryPage();
  int pictureOnly = 0;
  for (const WinControl& control : window_->Controls().All()) {
    const DescribedControl& d = *control.described;
    if (d.kind != ControlKind::Key || !d.caption.empty() || !control.caption.empty()) continue;
    SCOPED_TRACE(std::string(d.name));
    EXPECT_FALSE(WindowText(control.hwnd).empty());
    EXPECT_EQ(Utf8(WindowText(control.hwnd)), d.accessibleName.empty() ? d.hint : d.accessibleName);
    ++pictureOnly;
  }
  EXPECT_EQ(pictureOnly, 17);
  // Start-up gives the decimal key its caption, which it then reads out.
  EXPECT_EQ(WindowText(Control("BitBtnNumberDecimalDigit").hwnd), L".");
}

// The hints join the window once it is shown; every control with a hint
// has its own, with the described text, once: those of the pages shown
// later too.
TEST_F(WinWindowTest, EveryHintIsShownForItsControl) {
  ShowEveryPage();
  const HWND hints = window_->Controls().Hints();
  ASSERT_NE(hints, nullptr);
  int hinted = 0;
  for (const WinControl& control : window_->Controls().All()) {
    if (control.hint.empty() || control.hwnd == nullptr) continue;
    SCOPED_TRACE(std::string(control.described->name));
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control.hwnd);
    tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd);
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageW(hints, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(std::wstring(text), control.hint);
    ++hinted;
  }
  EXPECT_EQ(SendMessageW(hints, TTM_GETTOOLCOUNT, 0, 0), hinted);
}

TEST(WinPictures, TheIconAndEveryPictureAreInTheProgram) {
  for (const int size : {16, 24, 32, 48, 64, 256}) {
    SCOPED_TRACE(size);
    auto* icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  Pictures pictures;
  int found = 0;
  for (const DescribedControl& row : DescribedControls()) {
    if (row.picture.empty() || row.kind == ControlKind::Window) continue;
    SCOPED_TRACE(std::string(row.name));
    for (const int scale : {1, 2}) {
      HBITMAP bitmap = pictures.Bitmap(row.picture, row.pictureSize, row.pictureSize * scale);
      ASSERT_NE(bitmap, nullptr);
      BITMAP info{};
      GetObjectW(bitmap, sizeof info, &info);
      EXPECT_EQ(info.bmWidth, row.pictureSize * scale);
      EXPECT_EQ(info.bmBitsPixel, 32);
    }
    ++found;
  }
  EXPECT_EQ(found, 41);
}

TEST_F(WinWindowTest, AllFivePagesHaveTheirTabsAndTheFirstIsShown) {
  const HWND pages = Control("PageControl").hwnd;
  ASSERT_EQ(SendMessageW(pages, TCM_GETITEMCOUNT, 0, 0), 5);
  const wchar_t* titles[] = {L"Геометрия", L"Алгебра", L"Постоянные", L"Прогрессии", L"Уравнения"};
  RECT area;
  GetClientRect(pages, &area);
  for (int i = 0; i < 5; ++i) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(pages, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, titles[i]);
    RECT tab;
    SendMessageW(pages, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&tab));
    EXPECT_LE(tab.right, area.right) << "tab " << i << " is cut off";
  }
  EXPECT_TRUE(IsWindowVisible(Control("TabSheetGeometry").hwnd));
  EXPECT_FALSE(IsWindowVisible(Control("TabSheetAlgebra").hwnd));
}

// The four pages not shown at start get their controls when first shown,
// made as those made at start are.
TEST_F(WinWindowTest, APageNotShownAtStartIsBuiltWhenFirstShown) {
  WindowControls& controls = window_->Controls();
  // Start-up, which sets right to left the keys the description puts so,
  // and a typed digit, which asks the pages' edits whether they have the
  // focus, make none of them.
  window_->View().SetRightToLeft(::Control::BitBtnToSquare);
  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  Type(display, "7");
  std::vector<WinControl*> late;
  for (WinControl& control : controls.All()) {
    const WinControl* page = control.page;
    if (page == nullptr || (page->described->flags & control_flags::kCurrent) != 0) continue;
    EXPECT_EQ(control.hwnd, nullptr) << control.described->name;
    EXPECT_EQ(GetWindow(page->hwnd, GW_CHILD), nullptr);
    late.push_back(&control);
  }
  EXPECT_EQ(late.size(), 49u);

  ShowEveryPage();
  for (WinControl* control : late) {
    const DescribedControl& d = *control->described;
    SCOPED_TRACE(std::string(d.name));
    ASSERT_NE(control->hwnd, nullptr);
    EXPECT_TRUE(IsChild(control->page->hwnd, control->hwnd));
    // A panel holds no text of its own, and keeps no font.
    if (d.kind != ControlKind::Panel) {
      EXPECT_EQ(SendMessageW(control->hwnd, WM_GETFONT, 0, 0),
                reinterpret_cast<LRESULT>(controls.FontOf(*control)));
    }
    EXPECT_EQ(controls.ByHandle(control->hwnd), control);
    EXPECT_EQ(controls.ByCommand(GetDlgCtrlID(control->hwnd)), control);
    if (d.kind == ControlKind::Label) {
      RECT place;
      GetWindowRect(control->hwnd, &place);
      EXPECT_EQ(place.right - place.left, controls.LabelWidth(*control));
    }
    if (d.kind == ControlKind::SpinEdit) {
      EXPECT_EQ(SendMessageW(control->arrows, UDM_GETBUDDY, 0, 0),
                reinterpret_cast<LRESULT>(control->hwnd));
      int low = 0;
      int high = 0;
      SendMessageW(control->arrows, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                   reinterpret_cast<LPARAM>(&high));
      EXPECT_EQ(std::make_pair(low, high), std::make_pair(d.minimum, d.maximum));
    }
    // Tab reaches the stops of a panel or page in their described order.
    if (d.tabOrder >= 0) {
      HWND before = GetWindow(control->hwnd, GW_HWNDPREV);
      while (before != nullptr && (GetWindowLongPtrW(before, GWL_STYLE) & WS_TABSTOP) == 0) {
        before = GetWindow(before, GW_HWNDPREV);
      }
      if (before != nullptr) {
        EXPECT_LT(controls.ByHandle(before)->described->tabOrder, d.tabOrder);
      }
    }
  }
  EXPECT_TRUE(Control("BitBtnToSquare").rightToLeft);
  EXPECT_TRUE(Control("BitBtnaxxQuadratic").rightToLeft);
  EXPECT_FALSE(Control("BitBtnPi").rightToLeft);
  // The Tab key goes on to the page's next stop.
  const WinControl& a = Control("EditaxxQuadratic");
  const WinControl* next = nullptr;
  for (const WinControl& control : controls.All()) {
    const int order = control.described->tabOrder;
    if (control.page == a.page && order > a.described->tabOrder &&
        (next == nullptr || order < next->described->tabOrder)) {
      next = &control;
    }
  }
  ASSERT_NE(next, nullptr);
  ClickTab(*a.page);
  SetFocus(a.hwnd);
  Press(a.hwnd, VK_TAB, L'\t');
  EXPECT_EQ(GetFocus(), next->hwnd);
}

// The calculator may set a control of a page not shown yet: the page is
// built for it, still hidden, and shows what was set.
TEST_F(WinWindowTest, WhatIsSetOnAPageNotShownYetIsThereWhenItShows) {
  WindowControls& controls = window_->Controls();
  window_->View().SetEditText(::Control::EditbxQuadratic, "-3");
  const WinControl& b = *controls.Find("EditbxQuadratic");
  ASSERT_NE(b.hwnd, nullptr);
  EXPECT_FALSE(IsWindowVisible(b.page->hwnd));
  EXPECT_EQ(controls.Find("BitBtnPi")->hwnd, nullptr);
  EXPECT_EQ(window_->View().SpinValue(::Control::SpinEditnGeometricSeries), 2);
  ClickTab(*b.page);
  EXPECT_TRUE(IsWindowVisible(b.hwnd));
  EXPECT_EQ(WindowText(b.hwnd), L"-3");
}

// After a change of DPI, a page first shown is built at the new one. (At
// 120 DPI the window fits the test's screen of 1280 × 1024.)
TEST_F(WinWindowTest, APageBuiltAfterAChangeOfDpiHasItsPlacesAndFonts) {
  const HWND window = window_->Handle();
  RECT outer;
  GetWindowRect(window, &outer);
  RECT suggested = {outer.left, outer.top, outer.left + (outer.right - outer.left) * 5 / 4,
                    outer.top + (outer.bottom - outer.top) * 5 / 4};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
  Pump();
  ASSERT_EQ(window_->Controls().Dpi(), 120u);
  for (const char* name : {"BitBtnNumber7", "BitBtnPi", "EditA1ArithmeticalProgression"}) {
    SCOPED_TRACE(name);
    WinControl& control = Control(name);
    const DescribedControl& d = *control.described;
    RECT place;
    GetWindowRect(control.hwnd, &place);
    MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, MulDiv(d.left, 120, 96));
    EXPECT_EQ(place.top, MulDiv(d.top, 120, 96));
    EXPECT_EQ(place.right - place.left, MulDiv(d.width, 120, 96));
    EXPECT_EQ(place.bottom - place.top, MulDiv(d.height, 120, 96));
    EXPECT_EQ(SendMessageW(control.hwnd, WM_GETFONT, 0, 0),
              reinterpret_cast<LRESULT>(window_->Controls().FontOf(control)));
  }
}

TEST_F(WinWindowTest, TypedCharactersReachTheCalculatorOnce) {
  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  Type(display, "12");
  EXPECT_EQ(Display(), "12");
  // The progressions' edits keep typed characters to themselves.
  const HWND first = Control("EditA1ArithmeticalProgression").hwnd;
  SetFocus(first);
  Type(first, "5");
  EXPECT_EQ(Display(), "12");
  EXPECT_EQ(WindowText(first), L"5");
  // So do the quadratic's: a, b and c typed work the edits alone.
  const HWND a = Control("EditaxxQuadratic").hwnd;
  SetFocus(a);
  Type(a, "1");
  SetFocus(Control("EditbxQuadratic").hwnd);
  Type(GetFocus(), "-3");
  SetFocus(Control("EditcQuadratic").hwnd);
  Type(GetFocus(), "2");
  EXPECT_EQ(WindowText(a), L"1");
  EXPECT_EQ(WindowText(Control("EditbxQuadratic").hwnd), L"-3");
  EXPECT_EQ(WindowText(Control("EditcQuadratic").hwnd), L"2");
  EXPECT_EQ(Display(), "12");
}

TEST_F(WinWindowTest, NumberEditsTakeOnlyWhatCanBePartOfANumber) {
  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  Type(display, "5abc");
  EXPECT_EQ(Display(), "5");
  const HWND b = Control("EditbxQuadratic").hwnd;
  SetFocus(b);
  Type(b, "+-3x,5");
  EXPECT_EQ(WindowText(b), L"+3.5");
  // Pastes, with Ctrl+V over the whole text.
  struct Paste {
    const char* edit;
    const wchar_t* pasted;
    const wchar_t* after;
  };
  for (const Paste& paste :
       {Paste{"EditIndication", L" 3,5 ", L"3.5"}, Paste{"EditIndication", L"abc", L"3.5"},
        Paste{"EditqGeometricSeries", L"-1e3", L"-1e3"},
        Paste{"EditqGeometricSeries", L"1 2", L"-1e3"}}) {
    SCOPED_TRACE(Utf8(paste.pasted));
    const HWND edit = Control(paste.edit).hwnd;
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetClipboardText(window_->Handle(), paste.pasted);
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(edit), paste.after);
  }
}

// Exponents typed one character at a time, into the problem edits and into
// the display, where the minus after the exponent letter is its sign.
TEST_F(WinWindowTest, ExponentsAreTypedWhereNumbersAre) {
  const HWND a = Control("EditaxxQuadratic").hwnd;
  SetFocus(a);
  Type(a, "1e-10e");
  EXPECT_EQ(WindowText(a), L"1e-10");
  const HWND first = Control("EditA1ArithmeticalProgression").hwnd;
  SetFocus(first);
  Type(first, "2E3");
  EXPECT_EQ(WindowText(first), L"2E3");
  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  SendMessageW(display, EM_SETSEL, 0, -1);
  Type(display, "2e-3*4");
  Press(display, VK_RETURN, L'\r');
  EXPECT_EQ(Display(), "0.0080");
  // After that result a letter starts no number: the result stays.
  SetFocus(display);
  Type(display, "e");
  EXPECT_EQ(Display(), "0.0080");
}

// A paste after a result replaces it; into a number being typed it goes at
// the caret. The minus of word processors and grouped digits are read.
TEST_F(WinWindowTest, APasteAfterAResultStartsANewNumber) {
  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  Type(display, "5+0");
  Press(display, VK_RETURN, L'\r');
  ASSERT_EQ(Display(), "5.0000");
  const auto paste = [this](HWND edit, const std::wstring& text, DWORD caret) {
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, caret, caret);
    SetClipboardText(window_->Handle(), text);
    SendMessageW(edit, WM_PASTE, 0, 0);
  };
  paste(display, L"4", 6);
  EXPECT_EQ(Display(), "4");
  Type(display, "2");
  EXPECT_EQ(Display(), "42");
  paste(display, L"1\u00A0000", 1);
  EXPECT_EQ(Display(), "410002");
  // The caret stands after what was pasted.
  Type(display, "e");
  EXPECT_EQ(Display(), "41000e2");
  const HWND c = Control("EditcQuadratic").hwnd;
  paste(c, L"\u22123", 0);
  EXPECT_EQ(WindowText(c), L"-3");
  paste(c, L"12 345", 2);
  EXPECT_EQ(WindowText(c), L"-312345");
  paste(c, L"3 5", 0);
  EXPECT_EQ(WindowText(c), L"-312345");
}

TEST_F(WinWindowTest, AQuickSecondClickCountsOnEveryKey) {
  // The second click of a double click, as the mouse gives it.
  const auto clickTwice = [this](HWND key, UINT down, UINT up, UINT second) {
    const LPARAM at = MAKELPARAM(5, 5);
    PostMessageW(key, down, 0, at);
    PostMessageW(key, up, 0, at);
    PostMessageW(key, second, 0, at);
    PostMessageW(key, up, 0, at);
    Pump();
  };
  SetWindowTextW(Control("EditIndication").hwnd, L"0");
  const HWND seven = Control("BitBtnNumber7").hwnd;
  clickTwice(seven, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Display(), "77");
  clickTwice(Control("BitBtnBackSpace").hwnd, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Display(), "");
  // The memory key, with either button: store twice, then recall twice.
  SetWindowTextW(Control("EditIndication").hwnd, L"5");
  const HWND memory = Control("BitBtn1").hwnd;
  clickTwice(memory, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK);
  SetWindowTextW(Control("EditIndication").hwnd, L"");
  clickTwice(memory, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK);
  const std::wstring history = WindowText(Control("MemoCalculus").hwnd);
  std::size_t recalls = 0;
  for (auto at = history.find(L"взято из памяти"); at != std::wstring::npos;
       at = history.find(L"взято из памяти", at + 1)) {
    ++recalls;
  }
  EXPECT_EQ(recalls, 2u);
}

TEST_F(WinWindowTest, EnterIsEqualsAndDoesNotPressTheFocusedKey) {
  const HWND seven = Control("BitBtnNumber7").hwnd;
  SetFocus(seven);
  Type(seven, "2+3");
  Press(seven, VK_RETURN, L'\r');
  EXPECT_EQ(Display(), "5.0000");
  EXPECT_EQ(GetFocus(), Control("BitBtnEqual").hwnd);
}

TEST_F(WinWindowTest, SpinEditsHoldWholeNumbersWithinTheirLimits) {
  WinControl& spin = Control("SpinEditnArithmeticalProgression");
  EXPECT_EQ(window_->View().SpinValue(::Control::SpinEditnArithmeticalProgression), 2);
  SendMessageW(spin.arrows, UDM_SETPOS32, 0, 40);
  EXPECT_EQ(window_->View().SpinValue(::Control::SpinEditnArithmeticalProgression), 40);
  SetWindowTextW(spin.hwnd, L"123456");
  EXPECT_EQ(window_->View().SpinValue(::Control::SpinEditnArithmeticalProgression), 9999);
  SetWindowTextW(spin.hwnd, L"1");
  EXPECT_EQ(window_->View().SpinValue(::Control::SpinEditnArithmeticalProgression), 2);
}

TEST_F(WinWindowTest, DecimalsMenuIsARadioGroup) {
  const WinControl& four = Control("MenuIMathExactness4");
  const WinControl& seven = Control("MenuIMathExactness7");
  EXPECT_TRUE(GetMenuState(four.menu, four.id, MF_BYCOMMAND) & MF_CHECKED);
  SendMessageW(window_->Handle(), WM_COMMAND, seven.id, 0);
  Pump();
  EXPECT_TRUE(GetMenuState(seven.menu, seven.id, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(four.menu, four.id, MF_BYCOMMAND) & MF_CHECKED);
  const WinControl& radians = Control("MenuItemUnitofAngle1");
  EXPECT_TRUE(GetMenuState(radians.menu, radians.id, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(WindowText(Control("LabelMathExactness").hwnd), L"(7)");
}

TEST_F(WinWindowTest, AnyChangeOfSizePutsTheWindowBack) {
  const HWND window = window_->Handle();
  const auto inside = [&] {
    RECT client;
    GetClientRect(window, &client);
    return std::make_pair(client.right, client.bottom);
  };
  const auto described = inside();
  EXPECT_EQ(described.first, 855);
  SetWindowPos(window, nullptr, 10, 20, 400, 300, SWP_NOZORDER);
  Pump();
  EXPECT_EQ(inside(), described);
  // At its place where it fits the work area, else moved left and up only as
  // far as it must.
  RECT outer;
  GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  const UINT dpi = GetDpiForWindow(window);
  EXPECT_EQ(outer.left,
            std::max<LONG>(work.left, std::min<LONG>(MulDiv(300, static_cast<int>(dpi), 96),
                                                     work.right - (outer.right - outer.left))));
  EXPECT_EQ(outer.top,
            std::max<LONG>(work.top, std::min<LONG>(MulDiv(150, static_cast<int>(dpi), 96),
                                                    work.bottom - (outer.bottom - outer.top))));
  ShowWindow(window, SW_MAXIMIZE);
  Pump();
  EXPECT_FALSE(IsZoomed(window));
  EXPECT_EQ(inside(), described);
}

TEST_F(WinWindowTest, ALabelGrowsToItsCaption) {
  WinControl& label = Control("LabelMathExactness");
  window_->View().SetCaption(::Control::LabelMathExactness, "(10)");
  HDC dc = GetDC(label.hwnd);
  SelectObject(dc, window_->Controls().FontOf(label));
  SIZE text{};
  GetTextExtentPoint32W(dc, L"(10)", 4, &text);
  ReleaseDC(label.hwnd, dc);
  RECT place;
  GetWindowRect(label.hwnd, &place);
  EXPECT_GE(place.right - place.left, text.cx);
}

// The characters that the history memo's messages carry in or out: the text
// set or put in, the text read back, and the whole text whenever its buffer
// is handed out.
struct MemoTraffic {
  std::size_t characters = 0;
};
LRESULT CALLBACK CountingMemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data) {
  auto& traffic = *reinterpret_cast<MemoTraffic*>(data);
  const LRESULT result = DefSubclassProc(memo, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
      if (lParam != 0) traffic.characters += std::wcslen(reinterpret_cast<const wchar_t*>(lParam));
      break;
    case WM_GETTEXT:
    case EM_GETLINE:
      traffic.characters += static_cast<std::size_t>(result);
      break;
    case EM_GETHANDLE:
      traffic.characters += static_cast<std::size_t>(GetWindowTextLengthW(memo));
      break;
  }
  return result;
}

// Appending a line hands the memo that line alone, never the history again:
// with a hundred thousand lines as few characters cross as with twenty. The
// times are printed for a person to read; a busy machine cannot fail a count.
TEST_F(WinWindowTest, AppendingStaysAsQuickWithAHundredThousandLines) {
  const HWND memo = Control("MemoCalculus").hwnd;
  MemoTraffic traffic;
  ASSERT_TRUE(SetWindowSubclass(memo, CountingMemoProc, 1, reinterpret_cast<DWORD_PTR>(&traffic)));
  // The characters that kAppends appends carry, and their time.
  constexpr int kAppends = 20;
  const auto append = [&](int from, double& seconds) {
    traffic = {};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kAppends; ++i) {
      window_->View().AppendHistoryLine("12.0000 плюс 3.0000 = " + std::to_string(from + i));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return traffic.characters;
  };
  double earlySeconds = 0;
  const std::size_t early = append(0, earlySeconds);
  // The memo is filled up to 100,000 lines at once, then appended to again.
  std::wstring history = WindowText(memo);
  for (int i = kAppends; i < 100000; ++i)
    history += L"\r\n12.0000 плюс 3.0000 = " + std::to_wstring(i);
  const auto reset = std::chrono::steady_clock::now();
  SetWindowTextW(memo, history.c_str());
  const double resetSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - reset).count();
  double lateSeconds = 0;
  const std::size_t late = append(100000, lateSeconds);
  RemoveWindowSubclass(memo, CountingMemoProc, 1);
  std::printf(
      "one history line: %zu characters and %.1f ms at the start, %zu characters and %.1f ms "
      "after 100000 lines; the whole text set anew: %zu characters, %.1f ms\n",
      early / kAppends, earlySeconds * 1e3 / kAppends, late / kAppends,
      lateSeconds * 1e3 / kAppends, history.size(), resetSeconds * 1e3);
  // A line is under 40 characters with its line break; the later ones have
  // at most five digits more.
  EXPECT_GT(early, 0u);
  EXPECT_LE(early, kAppends * 40u);
  EXPECT_LE(late, early + kAppends * 5u);
  EXPECT_EQ(SendMessageW(memo, EM_GETLINECOUNT, 0, 0), 2 + 100000 + kAppends);
  const std::wstring text = WindowText(memo);
  EXPECT_TRUE(text.starts_with(L"Здесь буду отображены \r\nоперации вычислений\r\n12.0000 плюс"));
  EXPECT_TRUE(text.ends_with(L"\r\n12.0000 плюс 3.0000 = 100019"));
}

}  // namespace
