// The Windows window worked from the keyboard alone, through its own message
// handling: every shortcut of the table does what the mouse does with its
// key, whatever the layout; the focus rules, Tab, Enter in the equation, the
// control characters Ctrl makes, and the keys window.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/keyboard_shortcuts.h"
#include "win/tests/win_window_fixture.h"

namespace {

// Message boxes the calculator opened, each closed at once: a test that
// meets one fails rather than waits.
int messageBoxes = 0;
LRESULT CALLBACK CloseMessageBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    wchar_t name[16] = {};
    GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16);
    if (std::wstring(name) == L"#32770") {
      ++messageBoxes;
      PostMessageW(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The virtual key a US layout gives a key; its scan code is its place.
UINT VirtualKeyOf(PhysicalKey key) {
  if (IsLetter(key)) return 'A' + (static_cast<int>(key) - static_cast<int>(PhysicalKey::A));
  if (IsDigit(key)) return '0' + (static_cast<int>(key) - static_cast<int>(PhysicalKey::Digit0));
  if (IsFunctionKey(key))
    return VK_F1 + (static_cast<int>(key) - static_cast<int>(PhysicalKey::F1));
  switch (key) {
    case PhysicalKey::Escape: return VK_ESCAPE;
    case PhysicalKey::Tab: return VK_TAB;
    case PhysicalKey::PageUp: return VK_PRIOR;
    case PhysicalKey::PageDown: return VK_NEXT;
    case PhysicalKey::Equal: return VK_OEM_PLUS;
    default: return 0;
  }
}
UINT ScanCodeOf(PhysicalKey key) {
  if (key == PhysicalKey::PageUp) return 0x49;
  if (key == PhysicalKey::PageDown) return 0x51;
  for (UINT code = 1; code < 0x60; ++code) {
    if (KeyAtScanCode(code) == key) return code;
  }
  return 0;
}

// What a key or its shortcut leaves behind, to compare the two.
struct Outcome {
  std::string display;
  std::wstring lastHistoryLine;
  bool shift = false;
  std::wstring angleUnit;
  int page = 0;
  std::wstring clipboard;
  bool operator==(const Outcome&) const = default;
};

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class WinKeyboardTest : public WinWindowTest {
 protected:
  void SetUp() override {
    WinWindowTest::SetUp();
    hook_ = SetWindowsHookExW(WH_CBT, CloseMessageBoxes, nullptr, GetCurrentThreadId());
    messageBoxes = 0;
  }
  void TearDown() override {
    Hold({});
    UnhookWindowsHookEx(hook_);
    WinWindowTest::TearDown();
  }

  // The modifiers held, and Caps Lock, in the thread's key state, as Windows
  // keeps it while key messages are handled.
  static void Hold(KeyModifiers held, bool capsLock = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const auto set = [&state](std::initializer_list<int> keys, bool down) {
      for (const int key : keys) state[key] = down ? 0x80 : 0;
    };
    set({VK_SHIFT, VK_LSHIFT}, held.shift);
    set({VK_CONTROL, VK_LCONTROL}, held.ctrl);
    set({VK_MENU, VK_LMENU}, held.alt);
    state[VK_CAPITAL] = capsLock ? 1 : 0;
    SetKeyboardState(state);
  }
  // A key pressed and released at its place, as the keyboard sends it to the
  // control with the focus: the layout makes its character of it.
  void Key(UINT virtualKey, UINT scanCode, KeyModifiers held = {}, bool capsLock = false) {
    HWND target = GetFocus();
    if (target == nullptr) target = window_->Handle();
    Hold(held, capsLock);
    const bool extended = virtualKey == VK_PRIOR || virtualKey == VK_NEXT;
    const LPARAM place = 1 | (static_cast<LPARAM>(scanCode) << 16) | (extended ? 1 << 24 : 0) |
                         (held.alt ? 1 << 29 : 0);
    PostMessageW(target, held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, place);
    Pump();
    PostMessageW(target, held.alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
                 place | static_cast<LPARAM>(0xC0000000));
    Pump();
    Hold({}, capsLock);
  }
  void Chord(const KeyChord& chord) {
    Key(VirtualKeyOf(chord.key), ScanCodeOf(chord.key), chord.modifiers);
  }
  void Chord(const char* text) {
    const std::optional<KeyChord> chord = ParseChord(text);
    ASSERT_TRUE(chord.has_value()) << text;
    Chord(*chord);
  }
  void Click(const char* key) {
    SendMessageW(Control(key).hwnd, BM_CLICK, 0, 0);
    Pump();
  }
  std::wstring History() { return WindowText(Control("MemoCalculus").hwnd); }
  Outcome Now() {
    const std::wstring history = History();
    return {Display(),
            history.substr(history.rfind(L'\n') + 1),
            IsWindowVisible(Control("LabelShift").hwnd) != FALSE,
            WindowText(Control("LabelMenuItemUnitofAngle").hwnd),
            static_cast<int>(window_->Controls().CurrentPage()),
            ClipboardText(window_->Handle())};
  }
  // The calculator from its reset key with the display given, on the first
  // page, the focus on the window.
  void Start(const std::string& display) {
    Click("BitBtnResetAllSettings");
    if (IsWindowVisible(Control("LabelShift").hwnd)) Click("BitBtnShift");
    window_->View().SetEditText(::Control::EditIndication, display);
    window_->Controls().ShowPage(0);
    if (OpenClipboard(window_->Handle())) {
      EmptyClipboard();
      CloseClipboard();
    }
    SetFocus(window_->Handle());
    Pump();
  }

  HHOOK hook_ = nullptr;
};

// An argument every function of the row takes: the inverse secants, cosecant
// and hyperbolic cosine and cotangent start at 1, the factorial is of whole
// numbers.
std::string ArgumentFor(const Shortcut& shortcut) {
  const std::string_view control = ShortcutControl(shortcut);
  const bool inverse = shortcut.action == ShortcutAction::ShiftAndPress;
  if ((inverse && (control == "BitBtnSec" || control == "BitBtnCosec" || control == "BitBtnCh" ||
                   control == "BitBtnCth")) ||
      control == "BitBtnFactorial") {
    return "2";
  }
  return "0.5";
}

// Every shortcut that presses a key, a menu item or the memory key, chord by
// chord from the table: what it leaves is what the mouse leaves.
TEST_F(WinKeyboardTest, EveryShortcutDoesWhatTheMouseDoesWithItsKey) {
  int compared = 0;
  for (const Shortcut& shortcut : Shortcuts()) {
    const std::string_view control = ShortcutControl(shortcut);
    if (control.empty()) continue;
    SCOPED_TRACE(ChordText(shortcut.chord));
    const std::string argument = ArgumentFor(shortcut);
    Start(argument);
    Chord(shortcut.chord);
    const Outcome byKeyboard = Now();

    Start(argument);
    WinControl& target = Control(std::string(control).c_str());
    window_->Controls().ShowPage(0);
    switch (shortcut.action) {
      case ShortcutAction::ShiftAndPress:
        Click("BitBtnShift");
        Click(std::string(control).c_str());
        break;
      case ShortcutAction::MemoryStore:
      case ShortcutAction::MemoryRecall: {
        const bool left = shortcut.action == ShortcutAction::MemoryStore;
        PostMessageW(target.hwnd, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
        PostMessageW(target.hwnd, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        Pump();
        break;
      }
      default:
        if (target.described->kind == ControlKind::MenuItem) {
          SendMessageW(window_->Handle(), WM_COMMAND, target.id, 0);
          Pump();
        } else {
          Click(std::string(control).c_str());
        }
    }
    EXPECT_EQ(byKeyboard, Now()) << Utf8(byKeyboard.lastHistoryLine) << " / " << byKeyboard.display;
    ++compared;
  }
  EXPECT_GE(compared, 50);
  EXPECT_EQ(messageBoxes, 0);
}

// The S key is sin in any layout: with the Russian one it types "ы", with
// Caps Lock "S"; with AZERTY the key at the place of Q, which types "a",
// squares.
TEST_F(WinKeyboardTest, KeysAreTakenByTheirPlaceAndShiftByTheModifier) {
  const auto sinOfHalf = [this](UINT virtualKey, UINT scanCode, bool capsLock) {
    Start("0.5");
    Key(virtualKey, scanCode, {}, capsLock);
    return Display();
  };
  Start("0.5");
  Click("BitBtnSin");
  const std::string sine = Display();
  EXPECT_EQ(sinOfHalf('S', 0x1F, false), sine);
  EXPECT_EQ(sinOfHalf('S', 0x1F, true), sine) << "Caps Lock is no Shift";
  // A layout's own virtual key for the place counts for nothing.
  EXPECT_EQ(sinOfHalf(VK_OEM_1, 0x1F, false), sine);
  EXPECT_EQ(sinOfHalf('A', 0x10, false), "0.2500");
  EXPECT_FALSE(IsWindowVisible(Control("LabelShift").hwnd));
}

TEST_F(WinKeyboardTest, PagesChangeByAltDigitsAndCtrlTabOrPageKeys) {
  struct Step {
    const char* chord;
    int page;
  };
  for (const Step& step :
       {Step{"Alt+4", 3}, Step{"Ctrl+Tab", 4}, Step{"Ctrl+Tab", 0}, Step{"Ctrl+Shift+Tab", 4},
        Step{"Ctrl+PgUp", 3}, Step{"Ctrl+PgDn", 4}, Step{"Alt+2", 1}}) {
    SCOPED_TRACE(step.chord);
    Chord(step.chord);
    EXPECT_EQ(window_->Controls().CurrentPage(), step.page);
    int shown = 0;
    for (const WinControl& control : window_->Controls().All()) {
      if (control.described->kind == ControlKind::Page && IsWindowVisible(control.hwnd)) ++shown;
    }
    EXPECT_EQ(shown, 1);
  }
  // The focus does not stay on a page hidden.
  SetFocus(Control("EditA1ArithmeticalProgression").hwnd);
  Chord("Alt+1");
  EXPECT_EQ(GetFocus(), window_->Handle());
}

// Letters and Shift with a digit type into the problem edits; chords with
// Ctrl act there too. Ctrl's control characters are no calculator keys.
TEST_F(WinKeyboardTest, ProblemEditsKeepTheirCharactersAndCtrlMakesNoCharacterKey) {
  const HWND a1 = Control("EditA1ArithmeticalProgression").hwnd;
  SetFocus(a1);
  Chord("S");
  Chord("Shift+3");
  EXPECT_EQ(Display(), "0");
  EXPECT_TRUE(History().ends_with(L"операции вычислений"));
  window_->View().SetEditText(::Control::EditIndication, "2");
  SetFocus(a1);
  Chord("Ctrl+Shift+3");  // no shortcut: nothing
  Chord("Shift+1");       // the edit's: n! not taken
  EXPECT_EQ(Display(), "2");
  Chord("Ctrl+M");
  EXPECT_TRUE(History().ends_with(L"\r\nдобавлено в память 2"));

  const HWND display = Control("EditIndication").hwnd;
  SetFocus(display);
  window_->View().SetEditText(::Control::EditIndication, "12");
  SendMessageW(display, EM_SETSEL, 2, 2);
  Chord("Ctrl+H");
  EXPECT_EQ(Display(), "12") << "Ctrl+H is no Backspace";
  const std::wstring before = History();
  PostMessageW(display, WM_CHAR, 0x0D, 1);
  Hold({.ctrl = true});
  Pump();
  Hold({});
  EXPECT_EQ(History(), before) << "Ctrl+M's character is no Enter";
}

// The copy key's Ctrl+C yields to a selection in the focused field.
TEST_F(WinKeyboardTest, CtrlCCopiesTheDisplayUnlessAFieldHasASelection) {
  const HWND display = Control("EditIndication").hwnd;
  window_->View().SetEditText(::Control::EditIndication, "123.5");
  SetFocus(display);
  SendMessageW(display, EM_SETSEL, 0, 2);
  Chord("Ctrl+C");
  EXPECT_EQ(ClipboardText(window_->Handle()), L"12");
  SendMessageW(display, EM_SETSEL, 5, 5);
  Chord("Ctrl+C");
  EXPECT_EQ(ClipboardText(window_->Handle()), L"123.5");
}

TEST_F(WinKeyboardTest, EnterInTheEquationsEditsSolvesIt) {
  const HWND a = Control("EditaxxQuadratic").hwnd;
  SetWindowTextW(a, L"1");
  SetWindowTextW(Control("EditbxQuadratic").hwnd, L"-3");
  SetWindowTextW(Control("EditcQuadratic").hwnd, L"2");
  SetFocus(Control("EditcQuadratic").hwnd);
  Press(GetFocus(), VK_RETURN, L'\r');
  const std::string byEnter = Display();
  const std::wstring line = History().substr(History().rfind(L'\n'));
  EXPECT_NE(byEnter, "0");
  window_->View().SetEditText(::Control::EditIndication, "0");
  Click("BitBtnQuadratic");
  EXPECT_EQ(Display(), byEnter);
  EXPECT_EQ(History().substr(History().rfind(L'\n')), line);
}

// Tab goes from stop to stop of the page shown, named and usable ones only,
// the keys of the progressions and the equation included after the
// described stops; Space presses the key it reached.
TEST_F(WinKeyboardTest, TabReachesEveryKeyOfTheProblemPagesAndNothingUnnamed) {
  // On the first page, which has no stop, the focus stays where Enter put it.
  Type(window_->Handle(), "2+3");
  Press(GetFocus() ? GetFocus() : window_->Handle(), VK_RETURN, L'\r');
  const HWND equal = Control("BitBtnEqual").hwnd;
  ASSERT_EQ(GetFocus(), equal);
  Chord("Tab");
  EXPECT_EQ(GetFocus(), equal);

  Chord("Alt+4");
  std::vector<std::string> reached;
  for (int i = 0; i < 15; ++i) {
    Chord("Tab");
    const WinControl* focus = window_->Controls().ByHandle(GetFocus());
    ASSERT_NE(focus, nullptr);
    reached.emplace_back(focus->described->name);
  }
  const std::vector<std::string> expected = {
      "SpinEditnGeometricSeries",        "EditA1ArithmeticalProgression",
      "EditdArithmeticalProgression",    "BitBtndArithmeticalProgression",
      "Editb1GeometricSeries",           "EditqGeometricSeries",
      "BitBtnb1GeometricSeries",         "BitBtnqGeometricSeries",
      "BitBtnA1ArithmeticalProgression", "BitBtnAnArithmeticalProgression",
      "BitBtnSnArithmeticalProgression", "BitBtnbnGeometricSeries",
      "BitBtnPnGeometricSeries",         "BitBtnSnGeometricSeries",
      "SpinEditnGeometricSeries"};
  EXPECT_EQ(reached, expected);
  Chord("Shift+Tab");
  EXPECT_EQ(GetFocus(), Control("BitBtnSnGeometricSeries").hwnd);

  // Space presses the key: A1 takes the display.
  window_->View().SetEditText(::Control::EditIndication, "7");
  SetFocus(Control("BitBtnA1ArithmeticalProgression").hwnd);
  Key(VK_SPACE, 0x39);
  EXPECT_EQ(WindowText(Control("EditA1ArithmeticalProgression").hwnd), L"7");
}

TEST_F(WinKeyboardTest, F1OpensTheKeysWindowAndEscClosesIt) {
  const HWND seven = Control("BitBtnNumber7").hwnd;
  SetFocus(seven);
  Chord("F1");
  KeysWindow& keys = window_->Keys();
  ASSERT_TRUE(keys.IsOpen());
  EXPECT_EQ(GetFocus(), keys.Text());
  const std::wstring text = WindowText(keys.Text());
  EXPECT_NE(text.find(L"синус"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\nГеометрия\r\nS\tсинус\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Ctrl+Shift+O"), std::wstring::npos);
  // As large as the calculator's window and where it stands.
  RECT calculator{};
  RECT shown{};
  GetWindowRect(window_->Handle(), &calculator);
  GetWindowRect(keys.Handle(), &shown);
  EXPECT_TRUE(EqualRect(&calculator, &shown));
  PostMessageW(keys.Text(), WM_KEYDOWN, VK_ESCAPE, 1 | (1 << 16));
  Pump();
  EXPECT_FALSE(keys.IsOpen());
  EXPECT_EQ(GetFocus(), seven);
}

// F3 to F5 stand beside the angle units' menu items; the item "Клавиши" is in
// "Справка", with F1.
TEST_F(WinKeyboardTest, MenuItemsShowTheirShortcuts) {
  const auto shown = [this](const char* item) {
    const WinControl& control = Control(item);
    wchar_t text[128] = {};
    GetMenuStringW(control.menu, control.id, text, 128, MF_BYCOMMAND);
    return std::wstring(text);
  };
  EXPECT_EQ(shown("MenuItemUnitofAngle2"), L"Градус(Deg)\tF3");
  EXPECT_EQ(shown("MenuItemUnitofAngle1"), L"Радиан(Rad)\tF4");
  EXPECT_EQ(shown("MenuItemUnitofAngle3"), L"Грады(Grad)\tF5");
  EXPECT_EQ(shown("MenuIMathExactness7"), L"7");
  // "Справка → Клавиши" opens the keys window.
  EXPECT_EQ(shown("MenuKeys"), L"Клавиши\tF1");
  SendMessageW(window_->Handle(), WM_COMMAND, Control("MenuKeys").id, 0);
  Pump();
  EXPECT_TRUE(window_->Keys().IsOpen());
}

}  // namespace
