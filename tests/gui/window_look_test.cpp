// What a person sees of the window at start: every page's tab, the pictures
// as they are drawn, the solve key's picture, and Qt's own texts in Russian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <memory>
#include <string>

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

// The picture app/pictures/NAME.svg drawn into pixels × pixels, in its own
// proportions, as Qt draws a scalable picture for a pixmap of that size.
QImage Drawing(const QString& name, int pixels) {
  QSvgRenderer renderer(QStringLiteral(UNDRACALC_PICTURES_DIR "/%1.svg").arg(name));
  QSize size = renderer.defaultSize();
  size.scale(pixels, pixels, Qt::KeepAspectRatio);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// Every key's and menu item's picture, at the ratios of ordinary and of
// dense screens, is its scalable drawing made at that many pixels: as sharp
// as it, the same picture, not a smaller one scaled up. The same for the
// program icon at each size the window system is given.
TEST_F(WindowLookTest, PicturesAreTheirDrawingsOnOrdinaryAndDenseScreens) {
  Open();
  Click(QStringLiteral("BitBtnShift"));  // the inverse functions' keys show theirs
  int pictures = 0;
  const auto expectDrawn = [&](const QObject& control, const QIcon& icon, QSize size) {
    const QString name = control.property("picture").toString();
    if (name.isEmpty()) return;
    ++pictures;
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(control.objectName().toStdString() + " at ratio " + std::to_string(ratio));
      const QPixmap shown = icon.pixmap(size, ratio);
      EXPECT_EQ(shown.devicePixelRatio(), ratio);
      EXPECT_EQ(shown.toImage(), Drawing(name, qRound(size.width() * ratio)));
    }
  };
  for (const QAbstractButton* key : Window().findChildren<QAbstractButton*>()) {
    expectDrawn(*key, key->icon(), key->iconSize());
  }
  for (const QAction* item : Window().findChildren<QAction*>()) {
    expectDrawn(*item, item->icon(), QSize(16, 16));
  }
  EXPECT_EQ(pictures, 41);  // each key and menu item the description gives a picture

  const QIcon icon = Window().windowIcon();
  EXPECT_EQ(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(icon.pixmap(size, 1.0).toImage(), Drawing(QStringLiteral("undracalc"), size.width()))
        << size.width();
  }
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
