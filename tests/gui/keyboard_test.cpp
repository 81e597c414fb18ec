// Key preview: every typed character reaches the calculator before the
// control that has the focus, which receives it too unless the calculator
// took it for the display.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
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
    // The edits of the problem pages keep their characters to themselves and
    // take only what can be part of a number.
    {"EditA1ArithmeticalProgression", "0", "5", "0", "5"},
    {"Editb1GeometricSeries", "0", "+5", "0", "5"},
    {"EditdArithmeticalProgression", "0", "1a2", "0", "12"},
    {"SpinEditnGeometricSeries", "0", "5", "0", nullptr},
    {"EditcQuadratic", "0", "5", "0", "5"},
    {"EditaxxQuadratic", "3", "-", "3", "-"},
    {"EditbxQuadratic", "3", "-3,5", "3", "-3.5"},
    // The display refuses what the key map does not take.
    {"EditIndication", "5", "adw", "5", "5"},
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

TEST_F(KeyboardTest, CoefficientsTypedOnThePageEquationsWorkOnlyTheEdits) {
  Open();
  Focus(QStringLiteral("EditaxxQuadratic"));
  Type(QStringLiteral("1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Type(QStringLiteral("-3"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Type(QStringLiteral("2"));
  EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditaxxQuadratic"))->text(), QStringLiteral("1"));
  EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditbxQuadratic"))->text(), QStringLiteral("-3"));
  EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditcQuadratic"))->text(), QStringLiteral("2"));
  EXPECT_EQ(DisplayText(), QStringLiteral("0"));
  EXPECT_TRUE(HistoryLines().isEmpty()) << HistoryLines().join(QLatin1Char('\n')).toStdString();
}

// A paste with Ctrl+V over the whole text of an edit.
struct Paste {
  const char* edit;
  const char* before;
  const char* pasted;
  const char* after;
};

constexpr auto kPastes = std::to_array<Paste>({
    {"EditIndication", "0", "3,5", "3.5"},
    {"EditIndication", "0", "  -12.5e3 ", "-12.5e3"},
    {"EditIndication", "7", "abc", "7"},
    {"EditIndication", "7", "12345678901234567890123456789012345678901234",
     "12345678901234567890123456789012345678901234"},
    {"EditIndication", "7", "123456789012345678901234567890123456789012345", "7"},
    {"EditqGeometricSeries", "2", "0,5", "0.5"},
    {"EditcQuadratic", "2", "x=1", "2"},
});

TEST_F(KeyboardTest, APasteIsTakenWhenItReadsAsANumber) {
  Open();
  for (const Paste& row : kPastes) {
    SCOPED_TRACE(std::string(row.edit) + " pasted '" + row.pasted + "'");
    auto* edit = Find<QLineEdit>(QString::fromLatin1(row.edit));
    edit->setText(QString::fromLatin1(row.before));
    Focus(QString::fromLatin1(row.edit));
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(row.pasted));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromLatin1(row.after));
  }
  // The display then reads as the number it shows.
  Find<QLineEdit>(QStringLiteral("EditIndication"))->setText(QStringLiteral("0"));
  Focus(QStringLiteral("EditIndication"));
  Display()->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("3,5"));
  QTest::keyClick(Display(), Qt::Key_V, Qt::ControlModifier);
  Type(QStringLiteral("*2"));
  PressEnter();
  EXPECT_EQ(DisplayText(), QStringLiteral("7.0000"));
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

TEST_F(KeyboardTest, EnterAfterTheSolveKeyDoesOnlyWhatTheKeyMapSays) {
  Open();
  Find<QLineEdit>(QStringLiteral("EditaxxQuadratic"))->setText(QStringLiteral("1"));
  Find<QLineEdit>(QStringLiteral("EditbxQuadratic"))->setText(QStringLiteral("-3"));
  Find<QLineEdit>(QStringLiteral("EditcQuadratic"))->setText(QStringLiteral("2"));
  Click(QStringLiteral("BitBtnQuadratic"));
  const QString solved =
      "квадратное уравнение 1.0000*x^2+-3.0000*x+2.0000=0 ответ: "
      "x1=2.0000 x2=1.0000";
  ASSERT_EQ(HistoryLines(), QStringList({solved}));
  // The solve key keeps the focus, and it is the window's default key.
  ASSERT_EQ(FocusName(), QStringLiteral("BitBtnQuadratic"));

  Type(QStringLiteral("+3"));
  PressEnter();
  // "=" and nothing more: the solve key does not click itself after it.
  EXPECT_EQ(DisplayText(), QStringLiteral("5.0000"));
  EXPECT_EQ(HistoryLines(), QStringList({solved, "2.0000 плюс 3.0000 = 5.0000"}));
  EXPECT_EQ(FocusName(), QStringLiteral("BitBtnEqual"));
}

struct SpinTyping {
  const char* typed;
  const char* result;  // A[n] with a1 = 1 and d = 1, that is n
  int value;           // the box's value, and what it shows, afterwards
};

// n is 7 before each: typed numbers beyond the limits are read as the nearest
// limit, a text with no number in it keeps the last value.
constexpr auto kSpinTypings = std::to_array<SpinTyping>({
    {"9", "9.0000", 9},
    {"1", "2.0000", 2},
    {"0", "2.0000", 2},
    {"-5", "2.0000", 2},
    {"12345", "9999.0000", 9999},
    {"99999999999999999999", "9999.0000", 9999},
    {"", "7.0000", 7},
    {"-", "7.0000", 7},
});

TEST_F(KeyboardTest, TypedNIsReadWithinTheLimitsAndShown) {
  Open();
  Find<QLineEdit>(QStringLiteral("EditA1ArithmeticalProgression"))->setText(QStringLiteral("1"));
  Find<QLineEdit>(QStringLiteral("EditdArithmeticalProgression"))->setText(QStringLiteral("1"));
  auto* spin = Find<QSpinBox>(QStringLiteral("SpinEditnArithmeticalProgression"));
  for (const SpinTyping& row : kSpinTypings) {
    SCOPED_TRACE(std::string("typed '") + row.typed + "'");
    spin->setValue(7);
    Focus(QStringLiteral("SpinEditnArithmeticalProgression"));
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    Type(QString::fromLatin1(row.typed));
    Click(QStringLiteral("BitBtnAnArithmeticalProgression"));
    EXPECT_EQ(DisplayText(), QString::fromLatin1(row.result));
    EXPECT_EQ(spin->value(), row.value);
    EXPECT_EQ(spin->text(), QString::number(row.value));
  }
}

TEST_F(KeyboardTest, TypedNIsReadWhenTheBoxLosesTheFocusOrGetsEnter) {
  Open();
  auto* spin = Find<QSpinBox>(QStringLiteral("SpinEditnGeometricSeries"));
  Focus(QStringLiteral("SpinEditnGeometricSeries"));
  spin->selectAll();
  Type(QStringLiteral("1"));
  PressEnter();
  EXPECT_EQ(spin->value(), 2);
  EXPECT_EQ(spin->text(), QStringLiteral("2"));
  spin->selectAll();
  Type(QStringLiteral("123456"));
  Focus(QStringLiteral("Editb1GeometricSeries"));
  EXPECT_EQ(spin->value(), 9999);
  EXPECT_EQ(spin->text(), QStringLiteral("9999"));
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

TEST_F(KeyboardTest, TabFollowsTheDescribedOrderOnEachPageThenTheOtherKeys) {
  Open();
  const std::array<QStringList, 2> orders = {
      QStringList{"SpinEditnGeometricSeries", "EditA1ArithmeticalProgression",
                  "EditdArithmeticalProgression", "BitBtndArithmeticalProgression",
                  "Editb1GeometricSeries", "EditqGeometricSeries", "BitBtnb1GeometricSeries",
                  "BitBtnqGeometricSeries",
                  // Then the page's other keys, so that Space can press each.
                  "BitBtnA1ArithmeticalProgression", "BitBtnAnArithmeticalProgression",
                  "BitBtnSnArithmeticalProgression", "BitBtnbnGeometricSeries",
                  "BitBtnPnGeometricSeries", "BitBtnSnGeometricSeries"},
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
