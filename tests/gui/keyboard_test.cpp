// Key preview: every typed character reaches the calculator before the
// control that has the focus, which receives it too unless the calculator
// took it for the display.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <array>

#include "tests/gui/window_fixture.h"

namespace {

class KeyboardTest : public WindowTest {
 protected:
  // Gives the focus to a control, showing its page first.
  void Focus(const QString& name) {
    if (name.isEmpty()) return;
    QWidget* control = Find(name);
    auto* pages = Find<QTabWidget>(QStringLiteral("PageControl"));
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
    }
    control->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name.toStdString();
  }
  QString FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }
};

struct Typing {
  const char* focus;  // empty: no control has the focus
  const char* display;
  const char* typed;
  const char* displayAfter;
  const char* controlAfter;  // the focused edit's text afterwards, when it is an edit
};

constexpr auto kTypings = std::to_array<Typing>({
    {"", "0", "5", "5", nullptr},
    // The display takes a digit once, through the calculator.
    {"EditIndication", "0", "5", "5", "5"},
    {"EditIndication", "12", "\b", "1", "1"},
    {"EditIndication", "1", ",5", "1.5", "1.5"},
    // The progression edits keep their characters to themselves.
    {"EditA1ArithmeticalProgression", "0", "5", "0", "5"},
    {"Editb1GeometricSeries", "0", "+5", "0", "+5"},
    {"SpinEditnGeometricSeries", "0", "5", "0", nullptr},
    // The quadratic edits share them with the calculator.
    {"EditcQuadratic", "0", "5", "5", "5"},
    {"EditaxxQuadratic", "3", "-", "", "-"},
    // A comma enters the point; a letter is nothing to the calculator.
    {"", "7", ",", "7.", nullptr},
    {"", "7", "a", "7", nullptr},
    {"", "0", "12+3", "3", nullptr},
});

TEST_F(KeyboardTest, CharactersReachTheCalculatorAndTheFocusedControl) {
  for (const Typing& row : kTypings) {
    SCOPED_TRACE(std::string(row.focus) + " typed '" + row.typed + "'");
    Open();
    SetDisplayText(QString::fromUtf8(row.display));
    Focus(QString::fromLatin1(row.focus));
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->end(false);
    Type(QString::fromLatin1(row.typed));
    EXPECT_EQ(DisplayText(), QString::fromUtf8(row.displayAfter));
    if (row.controlAfter != nullptr) {
      EXPECT_EQ(Find<QLineEdit>(QString::fromLatin1(row.focus))->text(),
                QString::fromUtf8(row.controlAfter));
    }
    Restart();
  }
}

TEST_F(KeyboardTest, SpinEditKeepsWhatIsTypedIntoIt) {
  Open();
  Focus(QStringLiteral("SpinEditnGeometricSeries"));
  auto* spin = Find<QSpinBox>(QStringLiteral("SpinEditnGeometricSeries"));
  spin->selectAll();
  Type(QStringLiteral("37"));
  EXPECT_EQ(spin->value(), 37);
  EXPECT_EQ(DisplayText(), QStringLiteral("0"));
}

TEST_F(KeyboardTest, EnterGivesTheFocusToTheEqualKeyAndEvaluates) {
  Open();
  Type(QStringLiteral("12+3"));
  PressEnter();
  EXPECT_EQ(DisplayText(), QStringLiteral("15.0000"));
  EXPECT_EQ(FocusName(), QStringLiteral("BitBtnEqual"));
  EXPECT_EQ(HistoryLines(), QStringList({"12.0000 плюс 3.0000 = 15.0000"}));

  // From the display as well: the display does not see the Enter.
  Focus(QStringLiteral("EditIndication"));
  Type(QStringLiteral("*2"));
  PressEnter();
  EXPECT_EQ(DisplayText(), QStringLiteral("30.0000"));
  EXPECT_EQ(FocusName(), QStringLiteral("BitBtnEqual"));

  // A second Enter finds nothing pending: the Equal key with the focus does
  // not evaluate again on its own.
  PressEnter();
  EXPECT_EQ(HistoryLines().size(), 2);

  // The key with the focus passes digits on to its panel: typed once all the same.
  Type(QStringLiteral("78"));
  EXPECT_EQ(DisplayText(), QStringLiteral("78"));
}

TEST_F(KeyboardTest, KeysOfOtherWindowsAreNotTyped) {
  Open();
  QLineEdit other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::keyClicks(&other, QStringLiteral("45"));
  EXPECT_EQ(other.text(), QStringLiteral("45"));
  EXPECT_EQ(DisplayText(), QStringLiteral("0"));
}

TEST_F(KeyboardTest, TabFollowsTheDescribedOrderOnEachPage) {
  Open();
  const std::array<QStringList, 2> orders = {
      QStringList{"SpinEditnGeometricSeries", "EditA1ArithmeticalProgression",
                  "EditdArithmeticalProgression", "BitBtndArithmeticalProgression",
                  "Editb1GeometricSeries", "EditqGeometricSeries", "BitBtnb1GeometricSeries",
                  "BitBtnqGeometricSeries"},
      QStringList{"BitBtnaxxQuadratic", "BitBtnbxQuadratic", "BitBtncQuadratic", "EditaxxQuadratic",
                  "EditbxQuadratic", "EditcQuadratic", "BitBtnQuadratic"}};
  for (const QStringList& order : orders) {
    Focus(order.front());
    QStringList reached = {FocusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << FocusName();
    }
    EXPECT_EQ(reached, order + QStringList{order.front()}) << "Tab comes round to the start";
  }
  // On the first page nothing is a tab stop.
  Find<QTabWidget>(QStringLiteral("PageControl"))->setCurrentIndex(0);
  Find(QStringLiteral("EditIndication"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(FocusName(), QStringLiteral("EditIndication"));
}

}  // namespace
