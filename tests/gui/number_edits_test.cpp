// What a person types and pastes into the display and the problem edits of
// the Qt window: exponents typed one character at a time, a paste after a
// result, the minus of word processors and digits grouped by blanks.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "tests/gui/window_fixture.h"

namespace {

class NumberEditsTest : public WindowTest {
 protected:
  // Shows the edit's page and clicks into the edit, the caret at its end.
  QLineEdit* ClickInto(const QString& name) {
    auto* edit = Find<QLineEdit>(name);
    auto* pages = Find<QTabWidget>(QStringLiteral("PageControl"));
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(edit)) pages->setCurrentIndex(i);
    }
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
    edit->end(false);
    return edit;
  }

  // Ctrl+V with the caret at a place of the edit, another program's text on
  // the clipboard.
  static void Paste(QLineEdit& edit, const QString& text, int caret) {
    edit.setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  }
};

TEST_F(NumberEditsTest, ExponentsAreTypedWhereNumbersAre) {
  Open();
  // Into the problem edits, a refused character changes nothing.
  QLineEdit* a = ClickInto(QStringLiteral("EditaxxQuadratic"));
  Type(QStringLiteral("1e-10e"));
  EXPECT_EQ(a->text(), QStringLiteral("1e-10"));
  QLineEdit* first = ClickInto(QStringLiteral("EditA1ArithmeticalProgression"));
  Type(QStringLiteral("2E3"));
  EXPECT_EQ(first->text(), QStringLiteral("2E3"));
  EXPECT_EQ(DisplayText(), QStringLiteral("0"));

  // Into the display: the minus after the exponent letter is its sign.
  ClickInto(QStringLiteral("EditIndication"));
  Type(QStringLiteral("2e-3*4"));
  PressEnter();
  EXPECT_EQ(DisplayText(), QStringLiteral("0.0080"));
  EXPECT_EQ(HistoryLines(), QStringList({"0.0020 умножить на 4.0000 = 0.0080"}));
  // After the result a letter starts no number: the result stays.
  ClickInto(QStringLiteral("EditIndication"));
  Type(QStringLiteral("e"));
  EXPECT_EQ(DisplayText(), QStringLiteral("0.0080"));
}

TEST_F(NumberEditsTest, APasteAfterAResultStartsANewNumber) {
  Open();
  Type(QStringLiteral("5+0"));
  PressEnter();
  ASSERT_EQ(DisplayText(), QStringLiteral("5.0000"));
  QLineEdit* display = ClickInto(QStringLiteral("EditIndication"));
  Paste(*display, QStringLiteral("4"), 6);
  EXPECT_EQ(DisplayText(), QStringLiteral("4"));
  Type(QStringLiteral("2"));
  EXPECT_EQ(DisplayText(), QStringLiteral("42"));
  // Into a number being typed, at the caret, which then stands after it.
  Paste(*display, QStringLiteral("1\u00A0000"), 1);
  EXPECT_EQ(DisplayText(), QStringLiteral("410002"));
  Type(QStringLiteral("e"));
  EXPECT_EQ(DisplayText(), QStringLiteral("41000e2"));

  QLineEdit* c = ClickInto(QStringLiteral("EditcQuadratic"));
  Paste(*c, QStringLiteral("\u22123"), 0);
  EXPECT_EQ(c->text(), QStringLiteral("-3"));
  Paste(*c, QStringLiteral("12\u2009345"), 2);
  EXPECT_EQ(c->text(), QStringLiteral("-312345"));
  Paste(*c, QStringLiteral("3 5"), 0);
  EXPECT_EQ(c->text(), QStringLiteral("-312345"));
}

}  // namespace
