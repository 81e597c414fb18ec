// What a screen reader finds in the window, read through the accessibility
// interfaces the platform's bridge reads: the name of every key and field,
// the names that follow Shift, Shift's own state and the memory key's two
// actions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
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

}  // namespace
