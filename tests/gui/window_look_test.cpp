// What a person sees of the window at start: every page's tab, the pictures
// as they are drawn, the solve key's picture, and Qt's own texts in Russian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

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

// The menu's titles keep to its described 19 px, each with room beside its
// text.
TEST_F(WindowLookTest, MenuTitlesFitTheirBar) {
  Open();
  auto* bar = Find<QMenuBar>(QStringLiteral("MenuofProgram"));
  ASSERT_EQ(bar->height(), 19);
  ASSERT_EQ(bar->actions().size(), 3);
  for (QAction* title : bar->actions()) {
    SCOPED_TRACE(title->text().toStdString());
    const QRect place = bar->actionGeometry(title);
    EXPECT_TRUE(bar->rect().contains(place))
        << place.x() << ',' << place.y() << ' ' << place.width() << 'x' << place.height();
    const int text = bar->fontMetrics().size(Qt::TextShowMnemonic, title->text()).width();
    EXPECT_GE(place.width(), text + 8);
  }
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
  Window().FillAllPages();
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

// Every character the window can show, in the control that shows it: the
// described texts and hints, and the history lines and display values of
// the golden scenarios.
struct ShownText {
  const QWidget* control;
  QString text;
};

std::vector<ShownText> TextsOfTheWindow(const QWidget& window, const QWidget& memo,
                                        const QWidget& display) {
  std::vector<ShownText> texts;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Hints show in the window's font.
    texts.push_back({&window, control->toolTip()});
    if (const auto* key = qobject_cast<const QAbstractButton*>(control)) {
      texts.push_back({control, key->text()});
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      texts.push_back({control, label->text()});
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
      texts.push_back({control, edit->text()});
    } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
      texts.push_back({control, text->toPlainText()});
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back({control, tabs->tabText(i)});
    } else if (const auto* menu = qobject_cast<const QMenu*>(control)) {
      for (const QAction* item : menu->actions()) texts.push_back({control, item->text()});
    }
  }
  const QDir scenarios(QStringLiteral(UNDRACALC_SCENARIOS_DIR));
  for (const QString& name : scenarios.entryList({QStringLiteral("*.out")})) {
    QFile file(scenarios.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1String("history: "))) texts.push_back({&memo, line.mid(9)});
      if (line.startsWith(QLatin1String("display: "))) texts.push_back({&display, line.mid(9)});
    }
  }
  return texts;
}

// A font that does not look elsewhere for missing characters (the stand-in
// faces) must hold every character shown in it.
TEST_F(WindowLookTest, EveryCharacterShownIsInItsOwnFace) {
  MainWindow& window = Open();
  const auto* memo = Find<QPlainTextEdit>(QStringLiteral("MemoCalculus"));
  const auto* display = Find<QLineEdit>(QStringLiteral("EditIndication"));
  ASSERT_TRUE(display->font().styleStrategy() & QFont::NoFontMerging)
      << "the fonts of this machine are not the stand-ins";
  int checked = 0;
  for (const ShownText& shown : TextsOfTheWindow(window, *memo, *display)) {
    const QFont font = shown.control->font();
    if ((font.styleStrategy() & QFont::NoFontMerging) == 0) continue;
    const QFontMetrics metrics(font);
    for (const uint character : shown.text.toUcs4()) {
      if (character < 0x20 || character == '&') continue;
      EXPECT_TRUE(metrics.inFontUcs4(character))
          << shown.control->objectName().toStdString() << ": U+" << std::hex << character
          << " of \"" << shown.text.toStdString() << "\"";
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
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

// The window installs Qt's Russian texts only when first needed: the first
// context menu already has them.
TEST_F(WindowLookTest, TheFirstContextMenuOfTheDisplayIsRussian) {
  Open();
  auto* display = Find<QLineEdit>(QStringLiteral("EditIndication"));
  QStringList items;
  const auto readMenu = [&items] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      items = ItemsOf(*menu);
      menu->close();
    }
  };
  // Whether the menu pops up or runs a loop of its own, it is read once open.
  QTimer::singleShot(0, readMenu);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          display->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(display, &event);
  readMenu();
  QTest::qWait(10);
  EXPECT_TRUE(items.contains(QStringLiteral("Копировать"))) << items.join(", ").toStdString();
}

}  // namespace
