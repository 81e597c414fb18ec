// Start-up, the settings menus, About and Exit, the resize rule, Shift's look
// and the history memo on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include "core/tbase.h"
#include "tests/gui/window_fixture.h"

namespace {

// ShiftLook compares its count with a literal 12, the length of this list. A name added or dropped
// here needs that number changed too, or a full set of pictures reads as "mixed".
const QStringList kInverseKeyNames = {"BitBtnSin", "BitBtnCos",   "BitBtnTg",   "BitBtnCtg",
                                      "BitBtnSec", "BitBtnCosec", "BitBtnSh",   "BitBtnCh",
                                      "BitBtnTh",  "BitBtnCth",   "BitBtnSech", "BitBtnCsch"};

// The helpers turn the state of whole groups of controls into strings and lists, so that one
// comparison shows both that the expected item is set and that no other one is. They look controls
// up in the window, so a test calls them after Open.
class ShellTest : public WindowTest {
 protected:
  QString Caption(const char* label) { return Find<QLabel>(QLatin1String(label))->text(); }
  // The object names of the checked items among the named ones.
  QStringList Checked(const QString& prefix, int count) {
    // Items are numbered from 1, and the result follows that order. An empty list means that
    // nothing is checked, and two names mean that the group is not exclusive.
    QStringList checked;
    for (int n = 1; n <= count; ++n) {
      const QString name = prefix + QString::number(n);
      if (Find<QAction>(name)->isChecked()) checked << name;
    }
    return checked;
  }
  // The count has to match the menu: each number from 1 to 10 is looked up and its action used at
  // once.
  QStringList CheckedDecimals() { return Checked(QStringLiteral("MenuIMathExactness"), 10); }
  QStringList CheckedUnits() { return Checked(QStringLiteral("MenuItemUnitofAngle"), 3); }
  // trigger() acts on the item as a choice in the menu would, without the menu being opened.
  void Choose(const char* item) { Find<QAction>(QLatin1String(item))->trigger(); }
  // "on" when the label and all twelve inverse pictures show, "off" when none.
  QString ShiftLook() {
    int shown = 0;
    for (const QString& key : kInverseKeyNames) {
      if (!Find<QPushButton>(key)->icon().isNull()) ++shown;
    }
    // isVisible() is true only when the parents show as well, so "on" can be read only while the
    // window is open.
    const bool label = Find(QStringLiteral("LabelShift"))->isVisible();
    if (label && shown == 12) return QStringLiteral("on");
    if (!label && shown == 0) return QStringLiteral("off");
    // A change that reached only some of the pictures, or the pictures without the label, ends
    // here and so matches neither "on" nor "off".
    return QStringLiteral("mixed");
  }
};

TEST_F(ShellTest, FirstStartCreatesTheSettingsAndShowsTheStartLook) {
  // Checked before Open, so that the file compared next is known to come from this start. The
  // relative name is looked up in the current directory.
  ASSERT_FALSE(QFile::exists(QStringLiteral("settings.dat")));
  Open();
  // The whole file is compared, so a change in the number, order or format of the records fails
  // here.
  EXPECT_EQ(SettingsBytes(), QByteArray::fromHex("0000000000000000"
                                                 "0000000000001040"
                                                 "000000000000f03f"));
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness4"}));
  EXPECT_EQ(Caption("LabelMathExactness"), QStringLiteral("(4)"));
  EXPECT_EQ(CheckedUnits(), QStringList({"MenuItemUnitofAngle1"}));
  EXPECT_EQ(Caption("LabelMenuItemUnitofAngle"), QStringLiteral("Rad"));
  EXPECT_EQ(Find<QPushButton>(QStringLiteral("BitBtnNumberDecimalDigit"))->text(),
            QStringLiteral("."));
  EXPECT_EQ(DisplayText(), QStringLiteral("0"));
  // These two lines stay in the memo when history is appended; the block count in the last test
  // includes them.
  EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("MemoCalculus"))->toPlainText(),
            QStringLiteral("Здесь буду отображены \nоперации вычислений"));
  EXPECT_EQ(ShiftLook(), QStringLiteral("off"));
  // The nineteen keys whose picture follows their caption keep that order.
  for (const char* key : {"BitBtnSin", "BitBtnCsch", "BitBtnToSquare", "BitBtnLogXY", "BitBtn10X",
                          "BitBtnaxxQuadratic"}) {
    EXPECT_EQ(Find(QLatin1String(key))->layoutDirection(), Qt::RightToLeft) << key;
  }
  EXPECT_EQ(Window().pos(), QPoint(300, 150));
  EXPECT_EQ(Window().size(), QSize(855, 415));
  EXPECT_EQ(QApplication::focusWidget(), nullptr) << "no control takes the focus at start";
}

TEST_F(ShellTest, StoredSettingsAreShownAtStart) {
  // Written before Open, because start-up reads the file. The arguments are the records in order:
  // reserved, decimals, angle unit. Here 7 and 2 give "(7)" and "Deg".
  WriteSettings(0, 7, 2);
  Open();
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness7"}));
  EXPECT_EQ(Caption("LabelMathExactness"), QStringLiteral("(7)"));
  EXPECT_EQ(CheckedUnits(), QStringList({"MenuItemUnitofAngle2"}));
  EXPECT_EQ(Caption("LabelMenuItemUnitofAngle"), QStringLiteral("Deg"));
}

TEST_F(ShellTest, AnUnreadableSettingsFileIsReportedAndStartUpGoesOnWithTheDefaults) {
  // A directory of that name can be neither read nor written as a file, whatever rights the tests
  // run with.
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("settings.dat")));
  // Comes before Open, since the message appears during start-up.
  AllowMessages();
  Open();
  EXPECT_EQ(Messages(), QStringList({"ошибка сохранения настроек"}));
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness4"}));
  EXPECT_EQ(Caption("LabelMathExactness"), QStringLiteral("(4)"));
  EXPECT_EQ(CheckedUnits(), QStringList({"MenuItemUnitofAngle1"}));
  EXPECT_EQ(Caption("LabelMenuItemUnitofAngle"), QStringLiteral("Rad"));
  EXPECT_EQ(Find<QPushButton>(QStringLiteral("BitBtnCosec"))->layoutDirection(), Qt::RightToLeft)
      << "the last step of start-up ran";
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(ShellTest, DecimalsMenuIsOneRadioGroupAndSavesItsChoice) {
  // The reserved record is not zero, so that a save which cleared it would be noticed.
  WriteSettings(1.5, 4, 1);
  Open();
  SetDisplayText(QStringLiteral("12"));
  Choose("MenuIMathExactness7");
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness7"}));
  EXPECT_EQ(Caption("LabelMathExactness"), QStringLiteral("(7)"));
  // The number on display is not formatted anew: it stays "12" and does not become "12.0000000".
  EXPECT_EQ(DisplayText(), QStringLiteral("12"));
  EXPECT_EQ(SettingsRecord(0), 1.5) << "the reserved record is kept";
  EXPECT_EQ(SettingsRecord(1), 7.0);
  EXPECT_EQ(SettingsRecord(2), 1.0);

  Choose("MenuIMathExactness10");
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness10"}));
  EXPECT_EQ(Caption("LabelMathExactness"), QStringLiteral("(10)"));
  auto* label = Find<QLabel>(QStringLiteral("LabelMathExactness"));
  // "(10)" is the longest caption of this menu, one character more than the others. The size hint
  // is the width the text needs.
  EXPECT_GE(label->width(), label->sizeHint().width()) << "the whole caption shows";
  EXPECT_EQ(SettingsRecord(1), 10.0);

  // Choosing the checked item again keeps it checked.
  Choose("MenuIMathExactness10");
  // A checkable action on its own would switch off when triggered a second time; the exclusive
  // group prevents that.
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness10"}));
}

TEST_F(ShellTest, AngleUnitMenuIsOneRadioGroupAndSavesItsChoice) {
  Open();
  Choose("MenuItemUnitofAngle3");
  EXPECT_EQ(CheckedUnits(), QStringList({"MenuItemUnitofAngle3"}));
  EXPECT_EQ(Caption("LabelMenuItemUnitofAngle"), QStringLiteral("Grad"));
  EXPECT_EQ(SettingsRecord(2), 3.0);
  EXPECT_EQ(CheckedDecimals(), QStringList({"MenuIMathExactness4"})) << "the other group keeps its";
}

TEST_F(ShellTest, AboutShowsFourLinesWithOneOkKey) {
  Open();
  AllowMessages();
  Choose("MenuAbout");
  // An assertion, because front() below needs a message to be there. The line count is asserted
  // for the same reason before lines are indexed.
  ASSERT_EQ(Messages().size(), 1);
  const QStringList lines = Messages().front().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4) << Messages().front().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Ундракалькулятор"));
  EXPECT_FALSE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Сайт "))) << lines[2].toStdString();
  EXPECT_EQ(lines[3], QStringLiteral("дата сборки 3 мая 2012"));
  EXPECT_FALSE(Messages().front().contains(QLatin1Char('\r')));
}

TEST_F(ShellTest, ExitClosesTheWindowAndWritesNothing) {
  Open();
  // Read after Open, since the start itself creates the file; only what Exit writes would make a
  // difference.
  const QByteArray settings = SettingsBytes();
  Choose("MenuItem2");
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(SettingsBytes(), settings);
}

TEST_F(ShellTest, AnyChangeOfSizePutsTheWindowBackInItsPlace) {
  Open();
  // The native window exists only once the widget has been shown, so the handle is fetched after
  // Open.
  QWindow* handle = Window().windowHandle();
  ASSERT_NE(handle, nullptr);
  // What a window manager does: a new size and place from outside.
  handle->setGeometry(40, 30, 1000, 700);
  const auto backInPlace = [this] {
    return Window().size() == QSize(855, 415) && Window().pos() == QPoint(300, 150);
  };
  // The window returns through events, not within the call. qWaitFor handles events until the
  // condition holds, ten seconds at most. Widget and handle are both printed on failure because
  // their geometries can differ.
  EXPECT_TRUE(QTest::qWaitFor(backInPlace, 10000))
      << Window().width() << " x " << Window().height() << " at " << Window().x() << ", "
      << Window().y() << " handle " << handle->width() << " x " << handle->height() << " at "
      << handle->x() << ", " << handle->y();

  Window().showMaximized();
  // The window is still in its place from the step before. Without this pause the condition could
  // hold at once, before the maximizing has had any effect.
  QTest::qWait(50);
  EXPECT_TRUE(QTest::qWaitFor(backInPlace, 10000))
      << Window().width() << " x " << Window().height() << " at " << Window().x() << ", "
      << Window().y() << " handle " << handle->width() << " x " << handle->height() << " at "
      << handle->x() << ", " << handle->y();

  // Moving alone is no change of size: the window stays where it was put.
  Window().showNormal();
  Window().move(20, 10);
  // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
  // move back time to show itself.
  QTest::qWait(50);
  EXPECT_EQ(Window().pos(), QPoint(20, 10));
}

TEST_F(ShellTest, OnAScreenTooSmallTheWindowMovesLeftOnlyAsFarAsItMust) {
  Open();
  // The second screen is used below, so a platform with a single screen stops here.
  ASSERT_GE(QGuiApplication::screens().size(), 2) << "the test screens: 1920 x 1080, 1024 x 768";
  QScreen* small = QGuiApplication::screens().at(1);
  QWindow* handle = Window().windowHandle();
  ASSERT_NE(handle, nullptr);
  handle->setScreen(small);
  // A change of size from outside, on the small screen.
  handle->setGeometry(20, 1100, 1000, 700);
  const QRect area = small->availableGeometry();
  // The window's own place is above this screen: it goes to the screen's
  // top, and left just as far as its whole width needs.
  const auto fitted = [&] {
    // From x = 300 the 855 wide window would end at 1155, beyond the 1024 of this screen. With no
    // frame and the whole screen available it lands at x = 169 and y = 1080. The frame is
    // compared, not the bare window, so that borders and title bar stay on the screen too.
    const QRect frame = Window().frameGeometry();
    return Window().size() == QSize(855, 415) && frame.right() == area.right() &&
           frame.top() == area.top();
  };
  EXPECT_TRUE(QTest::qWaitFor(fitted, 10000))
      << "frame at " << Window().frameGeometry().x() << ", " << Window().frameGeometry().y()
      << " size " << Window().frameGeometry().width() << " x " << Window().frameGeometry().height();
}

// Two clicks in quick succession, as the window system delivers them: the
// second press comes as a double click.
void ClickTwiceQuickly(QWidget& key, Qt::MouseButton button) {
  const QPointF at(5, 5);
  const QPointF global = key.mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    // The last but one argument is the buttons still held after the event: the pressed one on a
    // press or double click, none on a release.
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, global, button, down ? button : Qt::NoButton, Qt::NoModifier);
    // sendEvent returns when the key has handled the event, so the event can live on the stack and
    // the display can be checked right after the call.
    QApplication::sendEvent(&key, &event);
  }
}

TEST_F(ShellTest, AQuickSecondClickCountsOnEveryKey) {
  Open();
  ClickTwiceQuickly(*Find(QStringLiteral("BitBtnNumber7")), Qt::LeftButton);
  EXPECT_EQ(DisplayText(), QStringLiteral("77"));
  ClickTwiceQuickly(*Find(QStringLiteral("BitBtnBackSpace")), Qt::LeftButton);
  // Taking away the last digit leaves the display empty; no 0 comes back.
  EXPECT_EQ(DisplayText(), QString());
  // The memory key, with either button: stores twice, then recalls twice.
  SetDisplayText(QStringLiteral("5"));
  ClickTwiceQuickly(*Find(QStringLiteral("BitBtn1")), Qt::LeftButton);
  ClickTwiceQuickly(*Find(QStringLiteral("BitBtn1")), Qt::RightButton);
  // Left stores and right recalls. A lost second click would leave fewer than four lines.
  EXPECT_EQ(HistoryLines(), QStringList({"добавлено в память 5", "добавлено в память 5",
                                         "взято из памяти 5", "взято из памяти 5"}));
}

TEST_F(ShellTest, ShiftKeyShowsAndHidesItsLook) {
  Open();
  // Kept for the end: neither Shift nor the reset may alter what the display shows.
  const QString display = DisplayText();
  Click(QStringLiteral("BitBtnShift"));
  EXPECT_EQ(ShiftLook(), QStringLiteral("on"));
  EXPECT_TRUE(Window().Calculator().State.ShiftOn);
  // The reset key leaves Shift as it is.
  Click(QStringLiteral("BitBtnResetAllSettings"));
  EXPECT_EQ(ShiftLook(), QStringLiteral("on"));
  Click(QStringLiteral("BitBtnShift"));
  EXPECT_EQ(ShiftLook(), QStringLiteral("off"));
  EXPECT_EQ(DisplayText(), display);
}

TEST_F(ShellTest, HistoryTakesAHundredThousandLinesQuickly) {
  Open();
  // Lines go straight to the view, with no calculation, so only the memo's own work is counted.
  MainView& view = Window().Calculator().View;
  auto* memo = Find<QPlainTextEdit>(QStringLiteral("MemoCalculus"));
  // Appending must not set the whole history again each time: that would
  // change some hundred thousand million characters here, and take hours.
  qint64 changed = 0;
  // Counts characters removed and added instead of measuring time, so the result does not depend
  // on the machine's speed.
  QObject::connect(memo->document(), &QTextDocument::contentsChange,
                   [&changed](int, int removed, int added) { changed += removed + added; });
  for (int i = 0; i < 100000; ++i) view.AppendHistoryLine("12.0000 плюс 3.0000 = 15.0000");
  // 29 characters and a line break a line.
  EXPECT_GE(changed, 100000 * 30);
  // At 30 characters a line the total is 3,000,000. The limit leaves two more for each line, while
  // setting the text anew each time would exceed it by far.
  EXPECT_LE(changed, 100000 * 32);
  // The two lines shown at start plus the 100,000 appended ones.
  EXPECT_EQ(memo->blockCount(), 100002);
  EXPECT_EQ(memo->document()->lastBlock().text(), QStringLiteral("12.0000 плюс 3.0000 = 15.0000"));
}

}  // namespace
