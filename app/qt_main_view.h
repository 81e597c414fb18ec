#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <array>
#include <functional>

#include "shell/late_controls_view.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMainWindow;
class QObject;
class QPlainTextEdit;
class QWidget;

// MainView over the real widgets of the window, found by their object names.
// It draws nothing of its own: every operation sets a property of a control
// that the window description created. The operations skip a missing
// control (the window's bindings report it).
//
// A control on a page not yet filled (app/late_pages.h) is made the moment
// an operation needs it (LateControlsView): FILL_PAGE_OF fills the control's
// page, and the window hands the page's controls to AddControls.
class QtMainView : public LateControlsView {
 public:
  QtMainView(QMainWindow& window, const QHash<QString, QObject*>& controls,
             std::function<void(Control)> fillPageOf = {});

  // Controls built after the view was made.
  void AddControls(const QHash<QString, QObject*>& controls);

  std::string EditText(Control edit) const override;
  void SetEditText(Control edit, std::string_view text) override;
  void SetCaption(Control control, std::string_view caption) override;
  void AppendHistoryLine(std::string_view line) override;
  void ShowMessage(std::string_view text) override;
  void CheckMenuItem(Control item) override;
  int SpinValue(Control spin) const override;
  void SetShiftLabelVisible(bool visible) override;
  void SetInversePictureVisible(Control key, bool visible) override;
  void GiveFocus(Control control) override;
  void SelectAllDisplayText() override;
  void CopyDisplaySelection() override;
  void SetBounds(int width, int height, int left, int top) override;
  void CloseWindow() override;

 protected:
  bool IsMade(Control control) const override { return Made(control) != nullptr; }
  bool MadeHasFocus(Control control) const override;
  void TurnRightToLeft(Control key) override;

 private:
  // The control if it has been made, or null: asking fills no page.
  QObject* Made(Control control) const { return controls_[static_cast<std::size_t>(control)]; }
  // The control, its page filled first if it is not yet; null where the
  // window lacks it.
  QObject* Make(Control control) const;
  QWidget* Widget(Control control) const;
  QLineEdit* Edit(Control control) const;
  QAbstractButton* Key(Control control) const;

  QMainWindow& window_;
  std::array<QObject*, kControlCount> controls_{};
  std::function<void(Control)> fillPageOf_;
  // The inverse pictures of the twelve keys of the page "Геометрия", kept
  // here while the keys show their captions only.
  std::array<QIcon, kInverseKeys.size()> inversePictures_;
  // What a screen reader calls those keys with Shift off and on.
  std::array<QString, kInverseKeys.size()> plainNames_;
  std::array<QString, kInverseKeys.size()> inverseNames_;
};

// The controls in a window or a page by object name, its widgets and its
// menu items (actions), found in one walk over it; a widget before an item of
// the same name.
using ControlsByName = QHash<QString, QObject*>;
ControlsByName FindControls(const QWidget& window);
// The control of a name, or null.
QObject* Named(const ControlsByName& controls, std::string_view name);
