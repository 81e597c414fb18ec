#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <ostream>

#include "app/main_window.h"

class QAbstractButton;
class QLineEdit;

// Failures name texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// One window test: a fresh working folder (so settings.dat never touches the
// project), the window created on demand, and every modal message closed at
// once with its OK key and written down; a message the test did not allow
// fails it.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  void SetUp() override;
  void TearDown() override;
  // Closes the window and starts afresh in a new working folder.
  void Restart();

  // Creates the window (which runs FormCreate), shows it and waits until it
  // is the active window.
  MainWindow& Open();
  MainWindow& Window() { return *window_; }

  // A control of the window by its object name, its page filled first if
  // it is one not shown yet; fails the test when absent.
  template <typename T = QWidget>
  T* Find(const QString& name) {
    window_->FillPageOf(name.toStdString());
    T* found = window_->findChild<T*>(name);
    if (found == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
    return found;
  }
  QLineEdit* Display();
  QString DisplayText();
  void SetDisplayText(const QString& text);
  // Shows the page that holds the key, if any, and clicks it with the mouse.
  void Click(const QString& key);
  // Types each character into whatever has the focus at that moment (the
  // window itself when no control has it), as a person at the keyboard does.
  void Type(const QString& characters);
  void PressEnter();
  // Lines of the history memo after its two start lines.
  QStringList HistoryLines();

  // Modal messages.
  void AllowMessages() { allowMessages_ = true; }
  const QStringList& Messages() const { return messages_; }

  // The settings file of the working folder.
  static QByteArray SettingsBytes();
  static void WriteSettings(double reserved, double decimals, double unit);
  static double SettingsRecord(int record);

 private:
  void CloseModalMessage();

  std::unique_ptr<QTemporaryDir> folder_;
  QString previousFolder_;
  std::unique_ptr<MainWindow> window_;
  QTimer watchdog_;
  QStringList messages_;
  bool allowMessages_ = false;
};
