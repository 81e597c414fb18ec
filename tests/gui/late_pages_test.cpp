// The pages not shown at start get their controls when first shown or first
// asked for, and are then what the description makes of them.
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "core/tbase.h"
#include "tests/gui/window_fixture.h"

namespace {

class LatePagesTest : public WindowTest {
 protected:
  QTabWidget& Pages() { return *Window().findChild<QTabWidget*>(QStringLiteral("PageControl")); }
  qsizetype ControlsOn(int page) { return Pages().widget(page)->findChildren<QWidget*>().size(); }
  void ClickTab(int page) {
    QTabBar* tabs = Pages().tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }
  QImage Look(int page) { return Pages().widget(page)->grab().toImage(); }
};

constexpr int kEquationPage = 4;

TEST_F(LatePagesTest, APageGetsItsControlsWhenItsTabIsFirstClickedAndThenWorks) {
  Open();  // the start has set its texts and the keys' directions
  ASSERT_EQ(Pages().currentIndex(), 0);
  EXPECT_GT(ControlsOn(0), 0);
  for (int page = 1; page < Pages().count(); ++page) EXPECT_EQ(ControlsOn(page), 0) << page;

  ClickTab(kEquationPage);
  ASSERT_EQ(Pages().currentIndex(), kEquationPage);
  EXPECT_EQ(ControlsOn(kEquationPage), 11);
  for (const QWidget* control :
       Pages().widget(kEquationPage)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
  }
  for (int page = 1; page < kEquationPage; ++page) EXPECT_EQ(ControlsOn(page), 0) << page;

  // Typed into its edits and solved with its key, as a user does.
  const std::pair<const char*, const char*> coefficients[] = {
      {"EditaxxQuadratic", "1"}, {"EditbxQuadratic", "-3"}, {"EditcQuadratic", "2"}};
  for (const auto& [edit, value] : coefficients) {
    auto* field = Window().findChild<QLineEdit*>(QLatin1String(edit));
    ASSERT_NE(field, nullptr) << edit;
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QLatin1String(value));
  }
  QTest::mouseClick(Window().findChild<QAbstractButton*>(QStringLiteral("BitBtnQuadratic")),
                    Qt::LeftButton);
  EXPECT_EQ(HistoryLines().join(QLatin1Char('\n')),
            QStringLiteral("квадратное уравнение 1.0000*x^2+-3.0000*x+2.0000=0 ответ: "
                           "x1=2.0000 x2=1.0000"));
}

TEST_F(LatePagesTest, WhatTheCalculatorSetsOnAPageNotShownYetIsThereWhenItShows) {
  Open();
  Window().Calculator().View.SetEditText(Control::EditbxQuadratic, "-3");
  EXPECT_EQ(Window().Calculator().View.EditText(Control::EditbxQuadratic), "-3");
  ClickTab(kEquationPage);
  EXPECT_EQ(Window().findChild<QLineEdit*>(QStringLiteral("EditbxQuadratic"))->text(),
            QStringLiteral("-3"));
  EXPECT_EQ(ControlsOn(1), 0) << "only the page asked for was filled";
}

// Filled while the window shows it, or long before it shows, a page looks
// the same: every control shows, in its font, at its place.
TEST_F(LatePagesTest, APageFilledWhenShownLooksAsOneFilledBeforeTheWindowShowed) {
  Open();
  std::vector<QImage> filledWhenShown;
  for (int page = 1; page < Pages().count(); ++page) {
    ClickTab(page);
    filledWhenShown.push_back(Look(page));
  }
  ClickTab(0);
  Restart();
  Open();
  Window().FillAllPages();  // none of them shows now
  for (int page = 1; page < Pages().count(); ++page) {
    ClickTab(page);
    EXPECT_EQ(Look(page), filledWhenShown[page - 1]) << page;
  }
}

}  // namespace
