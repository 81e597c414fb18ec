// A long random use of the real window: clicks on its keys, page tabs, edits
// and spin boxes, its menu commands (by the mouse through the menu bar, or
// triggered), key presses into whatever has the focus, and changes of the
// window's size. The run is seeded and repeatable. Nothing may crash, no
// message may stay open, the history only grows, the window keeps its size,
// and resident memory grows by no more than the history it holds.
//
//   UNDRACALC_SOAK_EVENTS  number of random events (100000)
//   UNDRACALC_SOAK_SEED    seed of the run (20120503)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "tests/gui/window_fixture.h"

namespace {

constexpr QSize kDesignSize(855, 415);
constexpr int kEventsBetweenPaints = 16;
// What one line of history may cost in resident memory.
constexpr std::int64_t kBytesPerHistoryLine = 1024;

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const qulonglong number = value.toULongLong(&ok);
  return ok ? number : fallback;
}

// Resident memory of this process in bytes (VmRSS), or -1.
std::int64_t ResidentBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    }
  }
  return -1;
}

// Characters of the calculator's key map, and keys that are nothing to it.
const QString kMappedCharacters = QStringLiteral("0123456789,.+-*/");
const Qt::Key kOtherKeys[] = {Qt::Key_A,       Qt::Key_Z,      Qt::Key_Space,  Qt::Key_Tab,
                              Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Left,
                              Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,
                              Qt::Key_End,     Qt::Key_F1,     Qt::Key_PageUp, Qt::Key_E};

// The offscreen platform says for every message box that it cannot pass on
// size hints; thousands of those lines would hide anything worth reading.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, text);
}

class SoakTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    savedClipboard_ = QGuiApplication::clipboard()->text();
    previousHandler = qInstallMessageHandler(QuietHandler);
  }
  void TearDown() override {
    qInstallMessageHandler(previousHandler);
    QGuiApplication::clipboard()->setText(savedClipboard_);
    WindowTest::TearDown();
  }

  int Uniform(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  template <typename T>
  T* Any(const QList<T*>& list) {
    return list.isEmpty() ? nullptr : list[Uniform(static_cast<int>(list.size()))];
  }
  template <typename T>
  QList<T*> Visible(const QList<T*>& list) {
    QList<T*> visible;
    for (T* item : list) {
      if (item->isVisible()) visible << item;
    }
    return visible;
  }

  void Collect() {
    // A page gets its controls when it is first shown: each is shown once,
    // ending on the first, before they are gathered.
    pages_ = Find<QTabWidget>(QStringLiteral("PageControl"));
    for (int page = pages_->count() - 1; page >= 0; --page) pages_->setCurrentIndex(page);
    keys_ = Window().findChildren<QPushButton*>();
    edits_ = Window().findChildren<QLineEdit*>();
    spins_ = Window().findChildren<QSpinBox*>();
    memo_ = Find<QPlainTextEdit>(QStringLiteral("MemoCalculus"));
    for (QAction* item : Window().findChildren<QAction*>()) {
      if (!item->objectName().isEmpty() && item->menu() == nullptr) items_ << item;
    }
    // An edit inside a spin box is reached through its spin box.
    edits_.removeIf([](QLineEdit* edit) { return edit->objectName().isEmpty(); });
  }

  // A key that shows now, with the left button mostly; the memory key also
  // takes the right and the middle one.
  void ClickKey() {
    QPushButton* key = Any(Visible(keys_));
    if (key == nullptr) return;
    const int button = Uniform(20);
    QTest::mouseClick(key, button < 17   ? Qt::LeftButton
                           : button < 19 ? Qt::RightButton
                                         : Qt::MiddleButton);
  }

  void ClickTab() {
    QTabBar* tabs = pages_->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Uniform(tabs->count())).center());
  }

  // An edit takes the focus; a spin box is stepped by one of its arrows.
  void ClickField() {
    if (Uniform(3) == 0) {
      QSpinBox* spin = Any(Visible(spins_));
      if (spin == nullptr) return;
      QStyleOptionSpinBox option;
      option.initFrom(spin);
      option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
      const auto arrow = Uniform(2) == 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
      const QRect rect = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
      QTest::mouseClick(spin, Qt::LeftButton, {}, rect.center());
      return;
    }
    QLineEdit* edit = Any(Visible(edits_));
    if (edit != nullptr) QTest::mouseClick(edit, Qt::LeftButton);
  }

  void PressKey() {
    QWidget* focused = QApplication::focusWidget();
    QWidget* receiver = focused != nullptr ? focused : &Window();
    const int choice = Uniform(100);
    if (choice < 60) {
      QTest::keyClick(receiver, kMappedCharacters[Uniform(kMappedCharacters.size())].toLatin1());
    } else if (choice < 72) {
      QTest::keyClick(receiver, Qt::Key_Return);
    } else if (choice < 82) {
      QTest::keyClick(receiver, Qt::Key_Backspace);
    } else if (choice < 85) {
      // Copy from or paste into an edit, select all.
      const Qt::Key keys[] = {Qt::Key_C, Qt::Key_V, Qt::Key_A, Qt::Key_X};
      QTest::keyClick(receiver, keys[Uniform(4)], Qt::ControlModifier);
    } else {
      QTest::keyClick(receiver, kOtherKeys[Uniform(std::size(kOtherKeys))]);
    }
  }

  // A menu command, chosen through the menu bar with the mouse (its menu and
  // submenu opened by clicks) or triggered directly.
  void ChooseMenuItem() {
    QAction* item = Any(items_);
    // Exit closes the window: it is chosen rarely, and the window shown again.
    if (item->objectName() == QLatin1String("MenuItem2") && Uniform(8) != 0) return;
    if (Uniform(2) == 0 || !ChooseThroughMenuBar(item)) item->trigger();
    if (!Window().isVisible()) {
      ++exits_;
      Window().show();
      Window().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
  }

  bool ChooseThroughMenuBar(QAction* item) {
    QList<QMenu*> path;  // from the menu bar down to the menu holding the item
    for (QObject* owner = item->parent(); auto* menu = qobject_cast<QMenu*>(owner);
         owner = owner->parent()) {
      path.prepend(menu);
    }
    if (path.isEmpty()) return false;
    QMenuBar* bar = Window().menuBar();
    const QRect top = bar->actionGeometry(path.front()->menuAction());
    if (!top.isValid()) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, top.center());
    for (qsizetype i = 0; i < path.size(); ++i) {
      QMenu* menu = path[i];
      if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) return false;
      QAction* next = i + 1 < path.size() ? path[i + 1]->menuAction() : item;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
    }
    // The chosen command closes the menus.
    return QTest::qWaitFor([&path] { return !path.front()->isVisible(); }, 1000);
  }

  // Resized, maximised or moved: the window comes back to its design size.
  void ChangeWindow() {
    switch (Uniform(3)) {
      case 0: Window().resize(300 + Uniform(900), 200 + Uniform(700)); break;
      case 1: Window().showMaximized(); break;
      default: Window().move(Uniform(400), Uniform(300)); break;
    }
    QApplication::processEvents();
    EXPECT_EQ(Window().size(), kDesignSize);
  }

  void RandomEvent() {
    const int choice = Uniform(100);
    if (choice < 48) {
      ClickKey();
    } else if (choice < 53) {
      ClickTab();
    } else if (choice < 58) {
      ClickField();
    } else if (choice < 95) {
      PressKey();
    } else if (choice < 99) {
      ChooseMenuItem();
    } else {
      ChangeWindow();
    }
  }

  // The look of every page once, and every menu command once, before memory
  // is first measured: what a run draws or loads once is no growth.
  void WarmUp() {
    for (int page = 0; page < pages_->count(); ++page) {
      pages_->setCurrentIndex(page);
      QApplication::processEvents();
      for (QPushButton* key : Visible(keys_)) QTest::mouseClick(key, Qt::LeftButton);
    }
    for (QAction* item : items_) {
      if (item->objectName() == QLatin1String("MenuItem2")) continue;
      ChooseThroughMenuBar(item);
    }
    // The keys window (F1), opened and closed once: what its text and fonts
    // take the first time is no growth.
    Window().findChild<QAction*>(QStringLiteral("MenuKeys"))->trigger();
    QApplication::processEvents();
    if (QWidget* keys = Window().findChild<QWidget*>(QStringLiteral("KeysWindow"))) keys->close();
    QApplication::processEvents();
  }

  std::mt19937_64 random_;
  QList<QPushButton*> keys_;
  QList<QLineEdit*> edits_;
  QList<QSpinBox*> spins_;
  QList<QAction*> items_;
  QTabWidget* pages_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  int exits_ = 0;

 private:
  QString savedClipboard_;
};

TEST_F(SoakTest, RandomUseNeitherCrashesNorGrowsBeyondTheHistory) {
  const std::uint64_t events = Setting("UNDRACALC_SOAK_EVENTS", 100000);
  const std::uint64_t seed = Setting("UNDRACALC_SOAK_SEED", 20120503);
  SCOPED_TRACE("UNDRACALC_SOAK_SEED=" + std::to_string(seed));
  random_.seed(seed);
  AllowMessages();
  Open();
  Collect();
  ASSERT_NE(memo_, nullptr);
  WarmUp();

  const int linesBefore = memo_->blockCount();
  const std::int64_t residentBefore = ResidentBytes();
  ASSERT_GT(residentBefore, 0);
  QElapsedTimer clock;
  clock.start();

  int lines = linesBefore;
  for (std::uint64_t n = 1; n <= events; ++n) {
    RandomEvent();
    if (HasFatalFailure()) FAIL() << "at event " << n;
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a message left open at event " << n;
    ASSERT_GE(memo_->blockCount(), lines) << "the history shrank at event " << n;
    lines = memo_->blockCount();
    if (n % kEventsBetweenPaints == 0) QApplication::processEvents();
  }
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  const std::int64_t residentAfter = ResidentBytes();
  const std::int64_t written = memo_->blockCount() - linesBefore;
  std::printf(
      "%llu events in %.1f s: %lld history lines, %lld messages, %d exits; "
      "resident %lld KB before, %lld KB after (%+lld KB)\n",
      static_cast<unsigned long long>(events), clock.elapsed() / 1000.0,
      static_cast<long long>(written), static_cast<long long>(Messages().size()), exits_,
      static_cast<long long>(residentBefore / 1024), static_cast<long long>(residentAfter / 1024),
      static_cast<long long>((residentAfter - residentBefore) / 1024));
  EXPECT_GT(written, 0) << "the random use computed nothing";
  EXPECT_LT(residentAfter - residentBefore, written * kBytesPerHistoryLine);
}

}  // namespace
