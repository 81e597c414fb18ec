/*
 * Runs a MainWindow in a throwaway current folder, drives it with synthetic keys and clicks, and
 * reads the results back from its widgets and settings.dat. Open must come before the helpers that
 * use the window, since they dereference window_ unchecked. Meanwhile a timer answers modal
 * windows and records their texts. The settings helpers use a relative path, so they depend on the
 * current folder that SetUp chose.
 */
#include "tests/gui/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QtEndian>
#include <cstring>

#include "tests/support/settings_bytes.h"

namespace {

constexpr int kMemoStartLines = 2;

}  // namespace

WindowTest::WindowTest() {
  // A modal message holds up the test's own code, but its nested event loop still fires timers, so
  // polling can close it.
  watchdog_.setInterval(10);
  watchdog_.callOnTimeout([this] { CloseModalMessage(); });
}

void WindowTest::SetUp() {
  previousFolder_ = QDir::currentPath();
  folder_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(folder_->isValid());
  ASSERT_TRUE(QDir::setCurrent(folder_->path()));
  messages_.clear();
  watchdog_.start();
}

void WindowTest::TearDown() {
  // The window goes first, while relative paths still lead to the temporary folder; the current
  // folder is restored before that one is deleted.
  window_.reset();
  watchdog_.stop();
  QDir::setCurrent(previousFolder_);
  folder_.reset();
}

void WindowTest::Restart() {
  // Recorded messages are cleared, but allowMessages_ keeps its value.
  TearDown();
  SetUp();
}

void WindowTest::CloseModalMessage() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  const QString text = box != nullptr ? box->text() : modal->objectName();
  messages_ << text;
  if (!allowMessages_) ADD_FAILURE() << "unexpected modal message: " << text.toStdString();
  // This fails the test even after AllowMessages.
  if (box == nullptr) {
    ADD_FAILURE() << "a modal window that is no message box";
    modal->close();
    return;
  }
  EXPECT_EQ(box->buttons().size(), 1) << "a message has one key, OK";
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    ADD_FAILURE() << "a message without an OK key";
    box->reject();
  }
}

MainWindow& WindowTest::Open() {
  window_ = std::make_unique<MainWindow>();
  window_->show();
  window_->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  return *window_;
}

QLineEdit* WindowTest::Display() { return Find<QLineEdit>(QStringLiteral("EditIndication")); }

QString WindowTest::DisplayText() { return Display()->text(); }

void WindowTest::SetDisplayText(const QString& text) { Display()->setText(text); }

void WindowTest::Click(const QString& key) {
  auto* button = Find<QAbstractButton>(key);
  if (button == nullptr) return;
  auto* pages = Find<QTabWidget>(QStringLiteral("PageControl"));
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->widget(i)->isAncestorOf(button)) pages->setCurrentIndex(i);
  }
  QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::Type(const QString& characters) {
  for (const QChar character : characters) {
    QWidget* receiver = window_->focusWidget();
    // toLatin1 gives 0 for a character outside Latin-1, so such letters cannot be typed this way.
    QTest::keyClick(receiver != nullptr ? receiver : window_.get(), character.toLatin1());
  }
}

void WindowTest::PressEnter() {
  QWidget* receiver = window_->focusWidget();
  QTest::keyClick(receiver != nullptr ? receiver : window_.get(), Qt::Key_Return);
}

QStringList WindowTest::HistoryLines() {
  const auto* memo = Find<QPlainTextEdit>(QStringLiteral("MemoCalculus"));
  // With three lines in the memo, mid(2) leaves the third; with two or fewer the list is empty.
  return memo->toPlainText().split(QLatin1Char('\n')).mid(kMemoStartLines);
}

QByteArray WindowTest::SettingsBytes() {
  QFile file(QStringLiteral("settings.dat"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WindowTest::WriteSettings(double reserved, double decimals, double unit) {
  const auto bytes = SettingsRecords({reserved, decimals, unit});
  QFile file(QStringLiteral("settings.dat"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

double WindowTest::SettingsRecord(int record) {
  const QByteArray bytes = SettingsBytes();
  // Record 2 occupies bytes 16 to 23, so it needs 24 bytes. A missing or short file gives -1, the
  // same as a stored -1.
  if (bytes.size() < 8 * (record + 1)) return -1;
  quint64 little = 0;
  std::memcpy(&little, bytes.constData() + 8 * record, sizeof little);
  // The bytes are swapped as an integer, so the double comes out right on a big-endian host too.
  const quint64 bits = qFromLittleEndian(little);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
