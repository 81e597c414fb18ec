// What a screen reader finds in the Windows window, read as it reads it:
// every key and field through AccessibleObjectFromWindow, the events it
// listens for through a WinEvent hook. Names, Shift's state and the names
// that follow it, every key's keyboard shortcut, the keys of pages not shown
// invisible, the labels of the angle unit and the decimals, the memory key's
// recall by the context-menu key, and the display's new value heard.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <oleacc.h>
// clang-format on
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shell/keyboard_shortcuts.h"
#include "win/tests/win_window_fixture.h"

namespace {

// A control, its name with Shift off and with Shift on (none: the same).
struct Heard {
  const char* control;
  const wchar_t* name;
  const wchar_t* shiftedName = nullptr;
};

constexpr auto kHeard = std::to_array<Heard>({
    {"EditIndication", L"дисплей"},
    {"MemoCalculus", L"история вычислений"},
    {"EditA1ArithmeticalProgression", L"a1, первый член арифметической прогрессии"},
    {"SpinEditnArithmeticalProgression", L"n, число членов арифметической прогрессии"},
    {"SpinEditnGeometricSeries", L"n, число членов геометрической прогрессии"},
    {"EditaxxQuadratic", L"a, коэффициент при x в квадрате"},
    {"EditcQuadratic", L"c, свободный член"},
    // Keys whose captions alone say too little, or the same as another's.
    {"BitBtnToSquare", L"x в квадрате"},
    {"BitBtnSquarefromX", L"корень степени n из x"},
    {"BitBtnExpX", L"e в степени x"},
    {"BitBtnE", L"число e(2,7182818284590452)"},
    {"BitBtn10X", L"10 в степени x"},
    {"BitBtnaxxQuadratic", L"коэффициент при x в квадрате"},
    {"BitBtnQuadratic", L"решить уравнение"},
    {"BitBtnNumberDecimalDigit", L"десятичная точка"},
    {"BitBtnNumber7", L"7"},
    // Keys whose caption is a bare symbol, which a reader would call
    // "дефис" or "звёздочка".
    {"BitBtnAddition", L"плюс"},
    {"BitBtnSubtraction", L"минус"},
    {"BitBtnMultiplication", L"умножить"},
    {"BitBtnDivision", L"разделить"},
    {"BitBtnEqual", L"равно"},
    {"BitBtnShift", L"Shift: обратные функции"},
    {"BitBtn1", L"записать/взять из памяти"},
    {"BitBtnSin", L"синус", L"арксинус"},
    {"BitBtnCos", L"косинус", L"арккосинус"},
    {"BitBtnTg", L"тангенс", L"арктангенс"},
    {"BitBtnCtg", L"котангенс", L"арккотангенс"},
    {"BitBtnSec", L"секанс", L"арксеканс"},
    {"BitBtnCosec", L"косеканс", L"арккосеканс"},
    {"BitBtnSh", L"гиперболический синус", L"гиперболический арксинус"},
    {"BitBtnCh", L"гиперболический косинус", L"гиперболический арккосинус"},
    {"BitBtnTh", L"гиперболический тангенс", L"гиперболический арктангенс"},
    {"BitBtnCth", L"гиперболический котангенс", L"гиперболический арккотангенс"},
    {"BitBtnSech", L"гиперболический секанс", L"гиперболический арксеканс"},
    {"BitBtnCsch", L"гиперболический косеканс", L"гиперболический арккосеканс"},
});

// The object a screen reader gets for a control's client area.
class Accessible {
 public:
  explicit Accessible(HWND hwnd) {
    // The identifier as compiled in: the import library's IID_IAccessible
    // is an import stub, and asking for it fails with E_NOINTERFACE.
    const HRESULT result = AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&object_));
    EXPECT_EQ(result, S_OK);
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;
  ~Accessible() {
    if (object_ != nullptr) object_->Release();
  }

  std::wstring Name() const { return Text(&IAccessible::get_accName); }
  std::wstring Description() const { return Text(&IAccessible::get_accDescription); }
  std::wstring Value() const { return Text(&IAccessible::get_accValue); }
  std::wstring Shortcut() const { return Text(&IAccessible::get_accKeyboardShortcut); }
  LONG Role() const { return Number(&IAccessible::get_accRole); }
  LONG State() const { return Number(&IAccessible::get_accState); }
  void DoDefaultAction() const {
    if (object_ != nullptr) {
      EXPECT_EQ(object_->accDoDefaultAction(Self()), S_OK);
    }
  }

 private:
  static VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
    BSTR text = nullptr;
    if (object_ == nullptr || FAILED((object_->*get)(Self(), &text)) || text == nullptr) return {};
    std::wstring out(text, SysStringLen(text));
    SysFreeString(text);
    return out;
  }
  LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
    VARIANT value;
    VariantInit(&value);
    if (object_ == nullptr || FAILED((object_->*get)(Self(), &value)) || value.vt != VT_I4) {
      return -1;
    }
    return value.lVal;
  }

  IAccessible* object_ = nullptr;
};

struct HeardEvent {
  DWORD event;
  HWND hwnd;
  bool operator<(const HeardEvent& other) const {
    return std::tie(event, hwnd) < std::tie(other.event, other.hwnd);
  }
};
std::set<HeardEvent> heardEvents;

void CALLBACK Listen(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) heardEvents.insert({event, hwnd});
}

class WinAccessibilityTest : public WinWindowTest {
 protected:
  void SetUp() override {
    WinWindowTest::SetUp();
    hook_ = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Listen,
                            GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
    heardEvents.clear();
  }
  void TearDown() override {
    UnhookWinEvent(hook_);
    WinWindowTest::TearDown();
  }

  bool HeardEvent(DWORD event, const char* control) {
    return heardEvents.contains({event, Control(control).hwnd});
  }
  // A key pressed through its default action, as a screen reader does it.
  void PressAloud(const char* key) {
    Accessible(Control(key).hwnd).DoDefaultAction();
    Pump();
  }
  std::wstring History() { return WindowText(Control("MemoCalculus").hwnd); }

  // Every key and field on every page has a name, no two keys the same;
  // the table's controls have theirs, with Shift on or off.
  void ExpectEveryKeyAndFieldHeard(bool shift) {
    std::set<std::wstring> keyNames;
    int keys = 0;
    int fields = 0;
    for (const WinControl& control : window_->Controls().All()) {
      const ControlKind kind = control.described->kind;
      const bool key = kind == ControlKind::Key;
      if (!key && kind != ControlKind::Edit && kind != ControlKind::SpinEdit &&
          kind != ControlKind::Memo) {
        continue;
      }
      SCOPED_TRACE(std::string(control.described->name));
      const Accessible object(control.hwnd);
      const std::wstring name = object.Name();
      EXPECT_FALSE(name.empty());
      if (control.arrows != nullptr) {
        EXPECT_EQ(Accessible(control.arrows).Name(), name);
      }
      if (key) {
        EXPECT_EQ(object.Role(), ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_TRUE(keyNames.insert(name).second) << "a second key is called " << Utf8(name);
      }
      ++(key ? keys : fields);
    }
    EXPECT_EQ(keys, 63);
    EXPECT_EQ(fields, 11);
    for (const Heard& heard : kHeard) {
      const wchar_t* name = shift && heard.shiftedName != nullptr ? heard.shiftedName : heard.name;
      EXPECT_EQ(Accessible(Control(heard.control).hwnd).Name(), name)
          << heard.control << " shift " << shift;
    }
  }

 private:
  HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(WinAccessibilityTest, EveryKeyAndFieldIsNamedAndShiftIsHeard) {
  // The pages not shown at start are built as a person first shows them,
  // after the window has begun to answer screen readers.
  ShowEveryPage();
  ExpectEveryKeyAndFieldHeard(false);
  const HWND shift = Control("BitBtnShift").hwnd;
  EXPECT_EQ(Accessible(shift).State() & STATE_SYSTEM_PRESSED, 0);

  PressAloud("BitBtnShift");
  EXPECT_NE(Accessible(shift).State() & STATE_SYSTEM_PRESSED, 0);
  EXPECT_TRUE(HeardEvent(EVENT_OBJECT_STATECHANGE, "BitBtnShift"));
  for (const Heard& heard : kHeard) {
    if (heard.shiftedName != nullptr) {
      EXPECT_TRUE(HeardEvent(EVENT_OBJECT_NAMECHANGE, heard.control)) << heard.control;
    }
  }
  ExpectEveryKeyAndFieldHeard(true);

  PressAloud("BitBtnShift");
  EXPECT_EQ(Accessible(shift).State() & STATE_SYSTEM_PRESSED, 0);
  ExpectEveryKeyAndFieldHeard(false);
}

// A reader says "синус, S": every key's shortcut is the table's, and only the
// keys of the problem pages, reached by Tab, have none. The keys of a page not
// shown say they are invisible.
TEST_F(WinAccessibilityTest, EveryKeyTellsItsShortcutAndWhetherItIsShown) {
  ShowEveryPage();
  int keys = 0;
  int withShortcut = 0;
  for (const WinControl& control : window_->Controls().All()) {
    if (control.described->kind != ControlKind::Key) continue;
    SCOPED_TRACE(std::string(control.described->name));
    const Accessible key(control.hwnd);
    const std::wstring shortcut = key.Shortcut();
    EXPECT_EQ(shortcut, Wide(KeyboardShortcutOf(control.described->name)));
    const WinControl* page = control.page;
    const bool problemPage = page != nullptr && (page->described->name == "TabSheetProgression" ||
                                                 page->described->name == "TabSheetEquation");
    EXPECT_EQ(shortcut.empty(), problemPage);
    const bool shown = page == nullptr || page->described->name == "TabSheetGeometry";
    EXPECT_EQ((key.State() & STATE_SYSTEM_INVISIBLE) == 0, shown);
    ++keys;
    if (!shortcut.empty()) ++withShortcut;
  }
  EXPECT_EQ(keys, 63);
  EXPECT_EQ(withShortcut, 50);
  EXPECT_EQ(Accessible(Control("BitBtnSin").hwnd).Shortcut(), L"S");
  EXPECT_EQ(Accessible(Control("BitBtnSh").hwnd).Shortcut(), L"Ctrl+S");
  EXPECT_EQ(Accessible(Control("BitBtn1").hwnd).Shortcut(), L"Ctrl+M");
  EXPECT_EQ(Accessible(Control("BitBtnEqual").hwnd).Shortcut(), L"Enter");
}

// "Rad" and "(4)" are heard by what they show, and again when it changes.
TEST_F(WinAccessibilityTest, TheUnitAndDecimalsLabelsSayWhatTheyShow) {
  const HWND unit = Control("LabelMenuItemUnitofAngle").hwnd;
  const HWND decimals = Control("LabelMathExactness").hwnd;
  EXPECT_EQ(Accessible(unit).Name(), L"единица измерения углов: Радиан");
  EXPECT_EQ(Accessible(decimals).Name(), L"десятичных знаков: 4");
  SendMessageW(window_->Handle(), WM_COMMAND, Control("MenuItemUnitofAngle2").id, 0);
  SendMessageW(window_->Handle(), WM_COMMAND, Control("MenuIMathExactness10").id, 0);
  Pump();
  EXPECT_EQ(Accessible(unit).Name(), L"единица измерения углов: Градус");
  EXPECT_EQ(Accessible(decimals).Name(), L"десятичных знаков: 10");
  EXPECT_TRUE(HeardEvent(EVENT_OBJECT_NAMECHANGE, "LabelMenuItemUnitofAngle"));
  EXPECT_TRUE(HeardEvent(EVENT_OBJECT_NAMECHANGE, "LabelMathExactness"));
}

TEST_F(WinAccessibilityTest, MemoryKeyStoresWhenPressedAndRecallsByTheContextMenuKeyAloud) {
  const HWND memory = Control("BitBtn1").hwnd;
  EXPECT_NE(Accessible(memory).Description().find(L"клавиша контекстного меню"),
            std::wstring::npos);
  window_->View().SetEditText(::Control::EditIndication, "12.5");
  PressAloud("BitBtn1");
  EXPECT_TRUE(History().ends_with(L"\r\nдобавлено в память 12.5"));

  window_->View().SetEditText(::Control::EditIndication, "7");
  // What Windows sends the focused key for the context-menu key and for
  // Shift+F10: a context menu without a place.
  SetFocus(memory);
  heardEvents.clear();
  SendMessageW(memory, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(memory), MAKELPARAM(-1, -1));
  Pump();
  EXPECT_EQ(Display(), "12.5");
  // The display's new value is heard.
  EXPECT_TRUE(HeardEvent(EVENT_OBJECT_VALUECHANGE, "EditIndication"));
  EXPECT_EQ(Accessible(Control("EditIndication").hwnd).Value(), L"12.5");
  EXPECT_TRUE(History().ends_with(L"\r\nвзято из памяти 12.5"));
  // The one the right button brings has recalled already, on the way down.
  const std::wstring before = History();
  SendMessageW(memory, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(memory), MAKELPARAM(20, 20));
  Pump();
  EXPECT_EQ(History(), before);
}

}  // namespace
