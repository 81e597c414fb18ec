#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QtMainView;
class TBase;

namespace Ui {
class MainWindow;
}

// The calculator's one window, Base: the controls come from its description
// (main_window.ui), every event goes to one handler of the calculator (TBase),
// and the calculator reaches the controls through a QtMainView.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the controls, binds their events and runs FormCreate.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  TBase& Calculator() { return *calculator_; }

  // What did not match between the window and the calculator: a handler
  // with no control of its name, a control the calculator addresses that the
  // window lacks. Empty for a complete window.
  const QStringList& BindingProblems() const { return problems_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BindHandlers();
  void ApplyResizeRule();
  bool PreviewKey(QObject* receiver, const QKeyEvent& event);
  void MemoryKeyDown(const QMouseEvent& event);
  // Runs a handler; whatever escapes it is shown, never thrown further.
  void Run(const std::function<void()>& handler);

  std::unique_ptr<Ui::MainWindow> ui_;
  std::unique_ptr<QtMainView> view_;
  std::unique_ptr<TBase> calculator_;
  QWidget* memoryKey_ = nullptr;
  QStringList problems_;
  bool resizing_ = false;
};
