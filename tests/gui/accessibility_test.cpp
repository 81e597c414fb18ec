// What a screen reader finds in the window, read through the accessibility
// interfaces the platform's bridge reads: the name of every key and field,
// the names that follow Shift, Shift's own state and the memory key's two
// actions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <array>

#include "tests/gui/window_fixture.h"

namespace {

// A control, its name with Shift off and with Shift on (none: the same), and
// the label beside it that names it too.
struct Heard {
  const char* control;
  const char* name;
  const char* shiftedName = nullptr;
  const char* label = nullptr;
};

constexpr auto kHeard = std::to_array<Heard>({
    {"EditIndication", "дисплей"},
    {"MemoCalculus", "история вычислений"},
    {"EditA1ArithmeticalProgression", "a1, первый член арифметической прогрессии"},
    {"EditdArithmeticalProgression", "d, разность арифметической прогрессии"},
    {"SpinEditnArithmeticalProgression", "n, число членов арифметической прогрессии", nullptr,
     "Label3"},
    {"Editb1GeometricSeries", "b1, первый член геометрической прогрессии"},
    {"EditqGeometricSeries", "q, знаменатель геометрической прогрессии"},
    {"SpinEditnGeometricSeries", "n, число членов геометрической прогрессии", nullptr, "Label6"},
    {"EditaxxQuadratic", "a, коэффициент при x в квадрате"},
    {"EditbxQuadratic", "b, коэффициент при x"},
    {"EditcQuadratic", "c, свободный член"},
    {"BitBtnSin", "синус", "арксинус"},
    {"BitBtnCos", "косинус", "арккосинус"},
    {"BitBtnTg", "тангенс", "арктангенс"},
    {"BitBtnCtg", "котангенс", "арккотангенс"},
    {"BitBtnSec", "секанс", "арксеканс"},
    {"BitBtnCosec", "косеканс", "арккосеканс"},
    {"BitBtnSh", "гиперболический синус", "гиперболический арксинус"},
    {"BitBtnCh", "гиперболический косинус", "гиперболический арккосинус"},
    {"BitBtnTh", "гиперболический тангенс", "гиперболический арктангенс"},
    {"BitBtnCth", "гиперболический котангенс", "гиперболический арккотангенс"},
    {"BitBtnSech", "гиперболический секанс", "гиперболический арксеканс"},
    {"BitBtnCsch", "гиперболический косеканс", "гиперболический арккосеканс"},
    {"BitBtnShift", "Shift: обратные функции"},
    {"BitBtn1", "записать/взять из памяти"},
});

const QString kRecall = QStringLiteral("Взять из памяти");

class AccessibilityTest : public WindowTest {
 protected:
  QAccessibleInterface* Interface(const char* control) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(Find(control));
    EXPECT_NE(found, nullptr) << control;
    return found;
  }
  QString Name(const char* control) { return Interface(control)->text(QAccessible::Name); }

  // Every key and every field the window shows, whatever its page: 63 keys,
  // the display, the history, seven edits and two spin edits.
  void ExpectEveryKeyAndFieldNamed() {
    Window().FillAllPages();
    int keys = 0;
    int fields = 0;
    for (QWidget* control : Window().findChildren<QWidget*>()) {
      const bool key = qobject_cast<QAbstractButton*>(control) != nullptr &&
                       qobject_cast<QTabBar*>(control->parent()) == nullptr;
      const bool field = qobject_cast<QLineEdit*>(control) != nullptr ||
                         qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                         qobject_cast<QPlainTextEdit*>(control) != nullptr;
      // The line edit inside a spin edit is heard as the spin edit.
      if (!(key || field) || control->objectName().startsWith(QLatin1String("qt_"))) continue;
      ++(key ? keys : fields);
      EXPECT_FALSE(
          QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
          << control->objectName().toStdString();
    }
    EXPECT_EQ(keys, 63);
    EXPECT_EQ(fields, 11);
  }

  void ExpectShift(bool on) {
    const QAccessible::State state = Interface("BitBtnShift")->state();
    EXPECT_TRUE(state.checkable);
    EXPECT_EQ(bool(state.checked), on);
    for (const Heard& heard : kHeard) {
      const char* name = on && heard.shiftedName != nullptr ? heard.shiftedName : heard.name;
      EXPECT_EQ(Name(heard.control), QString::fromUtf8(name)) << heard.control << " shift " << on;
    }
    ExpectEveryKeyAndFieldNamed();
  }

  void Do(const char* control, const QString& action) {
    QAccessibleActionInterface* actions = Interface(control)->actionInterface();
    ASSERT_NE(actions, nullptr) << control;
    ASSERT_TRUE(actions->actionNames().contains(action)) << control << " " << action.toStdString();
    actions->doAction(action);
    QCoreApplication::processEvents();
  }
};

TEST_F(AccessibilityTest, ScreenReaderHearsNamesShiftAndReachesMemory) {
  Open();
  ExpectShift(false);
  for (const Heard& heard : kHeard) {
    if (heard.label == nullptr) continue;
    QAccessibleInterface* label = Interface(heard.label);
    bool labelled = false;
    for (const auto& [other, relation] : Interface(heard.control)->relations(QAccessible::Label)) {
      labelled = labelled || other == label;
    }
    EXPECT_TRUE(labelled) << heard.control << " labelled by " << heard.label;
  }

  // Shift pressed through its accessible action, as a screen reader user
  // does.
  Do("BitBtnShift", QAccessibleActionInterface::pressAction());
  ExpectShift(true);
  Do("BitBtnShift", QAccessibleActionInterface::pressAction());
  ExpectShift(false);

  // The memory key: Press stores, as the left button does, and the named
  // action recalls, as the right button does.
  SetDisplayText(QStringLiteral("12.5"));
  Do("BitBtn1", QAccessibleActionInterface::pressAction());
  EXPECT_EQ(HistoryLines(), QStringList({"добавлено в память 12.5"}));
  SetDisplayText(QStringLiteral("7"));
  Do("BitBtn1", kRecall);
  EXPECT_EQ(DisplayText(), QStringLiteral("12.5"));
  EXPECT_EQ(HistoryLines(), QStringList({"добавлено в память 12.5", "взято из памяти 12.5"}));

  // The context-menu key recalls too, as the key's description says; the
  // context menu the right button brings does not recall twice.
  EXPECT_TRUE(Interface("BitBtn1")
                  ->text(QAccessible::Description)
                  .contains(QString::fromUtf8("контекстного меню")));
  SetDisplayText(QStringLiteral("7"));
  QWidget* memory = Find("BitBtn1");
  QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, memory->rect().center());
  QCoreApplication::sendEvent(memory, &byKeyboard);
  QContextMenuEvent byMouse(QContextMenuEvent::Mouse, memory->rect().center());
  QCoreApplication::sendEvent(memory, &byMouse);
  EXPECT_EQ(DisplayText(), QStringLiteral("12.5"));
  EXPECT_EQ(HistoryLines().size(), 3);
}

// Each key tells its shortcut as the key binding of its press action, which
// the AT-SPI bridge hands to a screen reader ("синус, S"); the keys named by
// a bare symbol have spoken names, the unit and decimals labels say what they
// show, and keys of a page not shown report themselves invisible.
TEST_F(AccessibilityTest, KeysTellTheirShortcutsAndSymbolsTheirNames) {
  Open();
  Window().FillAllPages();
  const struct {
    const char* key;
    const char* name;
    const char* binding;
  } cases[] = {
      {"BitBtnSin", "синус", "S"},
      {"BitBtnCsch", "гиперболический косеканс", "Ctrl+I"},
      {"BitBtnXpowerY", "x в степени y", "Y"},
      {"BitBtnShift", "Shift: обратные функции", "Ctrl+2"},
      {"BitBtn1", "записать/взять из памяти", "Ctrl+M"},
      {"BitBtnNumber5", "5", "5"},
      {"BitBtnAddition", "плюс", "+"},
      {"BitBtnSubtraction", "минус", "-"},
      {"BitBtnMultiplication", "умножить", "*"},
      {"BitBtnDivision", "разделить", "/"},
      {"BitBtnEqual", "равно", "Enter"},
      {"BitBtnPi", "Число Пи(3,1415926535897932)", "P"},
      {"BitBtnResetAllSettings", "сброс значений", "Esc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    QAccessibleInterface* key = Interface(c.key);
    EXPECT_EQ(key->text(QAccessible::Name), QString::fromUtf8(c.name));
    QAccessibleActionInterface* actions = key->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList({QString::fromUtf8(c.binding)}));
    EXPECT_EQ(key->text(QAccessible::Accelerator), QString::fromUtf8(c.binding));
  }
  // Every key off the problem pages has a binding.
  int bound = 0;
  for (const QAbstractButton* key : Window().findChildren<QAbstractButton*>()) {
    if (qobject_cast<QTabBar*>(key->parent()) != nullptr) continue;
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(key))->actionInterface();
    if (actions == nullptr) continue;
    const QStringList bindings =
        actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    bound += !bindings.isEmpty() && !bindings.front().isEmpty();
  }
  EXPECT_EQ(bound, 63 - 9 - 4);

  EXPECT_EQ(Name("LabelMenuItemUnitofAngle"), QString::fromUtf8("единица измерения углов: Радиан"));
  EXPECT_EQ(Name("LabelMathExactness"), QString::fromUtf8("десятичных знаков: 4"));
  Window().findChild<QAction*>(QStringLiteral("MenuItemUnitofAngle3"))->trigger();
  Window().findChild<QAction*>(QStringLiteral("MenuIMathExactness10"))->trigger();
  EXPECT_EQ(Name("LabelMenuItemUnitofAngle"), QString::fromUtf8("единица измерения углов: Грады"));
  EXPECT_EQ(Name("LabelMathExactness"), QString::fromUtf8("десятичных знаков: 10"));

  // The page "Геометрия" is shown: its keys are visible, the others not.
  EXPECT_FALSE(Interface("BitBtnSin")->state().invisible);
  EXPECT_TRUE(Interface("BitBtnToSquare")->state().invisible);
  EXPECT_TRUE(Interface("BitBtnQuadratic")->state().invisible);
  Find<QTabWidget>(QStringLiteral("PageControl"))->setCurrentIndex(1);
  EXPECT_TRUE(Interface("BitBtnSin")->state().invisible);
  EXPECT_FALSE(Interface("BitBtnToSquare")->state().invisible);
}

}  // namespace
