#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/late_pages.h"
#include "app/qt_main_view.h"
#include "shell/window_bindings.h"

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

  // What did not match between the window and the calculator; empty for a
  // complete window.
  const std::vector<std::string>& BindingProblems() const { return bindings_->Problems(); }

  // The pages not shown at start are filled with their controls when first
  // shown or asked for; these fill them at once.
  void FillPageOf(std::string_view control) { latePages_->FillPageOf(control); }
  void FillAllPages() { latePages_->FillAll(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectClicks(const ControlsByName& controls);
  // Binds the controls of a page filled after start as those of the window.
  void PageFilled(QWidget& page);
  bool PreviewKey(QObject* receiver, const QKeyEvent& event);
  // The events that decide whether Alt was pressed and released alone.
  void WatchAltAlone(QObject* receiver, const QEvent& event);
  // What a shortcut leaves to the window: pages, the menu bar, the keys
  // window.
  void DoWindowPart(const Shortcut& shortcut);
  // Gives the menu bar the keyboard: its first menu opens, the arrows move
  // along the bar and down the menu, Enter chooses.
  void OpenMenuBar();
  // Shows the keys' shortcuts beside the menu items that have one (F3 to F5,
  // F1) and opens the keys window from its item.
  void BindMenuShortcuts();
  // On the progressions and equation pages every key can be reached by Tab,
  // after the described tab stops of its page.
  void AddKeysToTabOrder(QWidget& page);
  void MemoryKeyDown(const QMouseEvent& event);

  std::unique_ptr<Ui::MainWindow> ui_;
  std::unique_ptr<QtMainView> view_;
  std::unique_ptr<TBase> calculator_;
  std::unique_ptr<WindowBindings> bindings_;
  QWidget* memoryKey_ = nullptr;
  // Alt went down with no other key or button since.
  bool altAlone_ = false;
  // Last, so that it goes first: no page is filled while the window goes.
  std::unique_ptr<LatePages> latePages_;
};
