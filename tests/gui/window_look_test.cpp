// What a person sees of the window at start: every page's tab, the solve
// key's picture, and Qt's own texts in Russian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "app/qt_texts.h"
#include "tests/gui/window_fixture.h"

namespace {

class WindowLookTest : public WindowTest {};

TEST_F(WindowLookTest, AllFiveTabsShowWholeAtStart) {
  Open();
  auto* pages = Find<QTabWidget>(QStringLiteral("PageControl"));
  QTabBar* tabs = pages->tabBar();
  ASSERT_EQ(tabs->count(), 5);
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(tabs->tabText(i).toStdString());
    const QRect tab = tabs->tabRect(i);
    EXPECT_GE(tab.left(), 0);
    EXPECT_LE(tab.right(), tabs->width() - 1);
    EXPECT_GE(tab.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
  }
  EXPECT_LE(tabs->width(), pages->width());
  for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
    EXPECT_FALSE(arrow->isVisible()) << "a scroll arrow shows";
  }
  // The described size, in the family of the rest of the window.
  const QFontInfo font(tabs->font());
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_TRUE(font.family().startsWith(QFontInfo(Window().font()).family()))
      << font.family().toStdString();
}

// Pixels of the solve key's green check mark.
int GreenPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() > 160 && pixel.green() > pixel.red() + 50 &&
          pixel.green() > pixel.blue() + 50) {
        ++count;
      }
    }
  }
  return count;
}

TEST_F(WindowLookTest, TheSolveKeyShowsItsWholePicture) {
  Open();
  auto* key = Find<QAbstractButton>(QStringLiteral("BitBtnQuadratic"));
  Find<QTabWidget>(QStringLiteral("PageControl"))->setCurrentIndex(4);
  ASSERT_EQ(key->size(), QSize(26, 26));
  EXPECT_EQ(key->text(), QStringLiteral("OK"));  // the caption stays, for the description
  EXPECT_GE(key->iconSize().width(), 16) << "large enough to read";
  const int whole = GreenPixels(key->icon().pixmap(key->iconSize()).toImage());
  ASSERT_GT(whole, 20);
  const QImage drawn = key->grab().toImage();
  const int shown = GreenPixels(drawn);
  EXPECT_GE(shown, whole * 9 / 10) << "of " << whole << " pixels of the picture";
}

QStringList ItemsOf(QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  return items;
}

TEST(QtTexts, TheEditsContextMenusAreRussian) {
  const std::unique_ptr<QTranslator> texts = InstallRussianQtTexts();
  ASSERT_NE(texts, nullptr) << "Qt's Russian translations (qt6-translations-l10n) are missing";
  QLineEdit display;
  const std::unique_ptr<QMenu> menu(display.createStandardContextMenu());
  EXPECT_EQ(ItemsOf(*menu), QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                         "Копировать", "Вставить", "Удалить", "Выделить всё"}));
  QPlainTextEdit memo;
  memo.setReadOnly(true);
  const std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
  EXPECT_TRUE(ItemsOf(*memoMenu).contains(QStringLiteral("Выделить всё")));
}

}  // namespace
