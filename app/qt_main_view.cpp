/*
 * Turns the calculator's operations, which name a control by its Control value, into calls on Qt
 * objects. FindControls gathers the named objects into a table, and AddControls copies them from
 * it into an array indexed by Control. An operation on a control looks it up through Make, which
 * has the page filled if the slot is still empty, and then casts it to the type it needs; a null
 * result, for a missing control or one of another type, makes it do nothing or return an empty
 * value. MadeHasFocus alone looks without filling a page.
 */
#include "app/qt_main_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <string>
#include <utility>

#include "app/accessible_keys.h"
#include "app/display_fit.h"
#include "app/number_edits.h"
#include "app/qt_text.h"
#include "app/qt_texts.h"
#include "app/screen_place.h"
#include "app/window_scale.h"
#include "shell/spoken_captions.h"
#include "shell/window_place.h"

// Walks all descendants, not the window itself. A widget always takes its name's place, so of two
// widgets with one name the later found stays, while an action goes in only if the name is still
// free.
ControlsByName FindControls(const QWidget& window) {
  ControlsByName controls;
  for (QObject* control : window.findChildren<QObject*>()) {
    const bool widget = control->isWidgetType();
    if (control->objectName().isEmpty() || !(widget || qobject_cast<QAction*>(control))) continue;
    if (widget || !controls.contains(control->objectName())) {
      controls.insert(control->objectName(), control);
    }
  }
  return controls;
}

QObject* Named(const ControlsByName& controls, std::string_view name) {
  return controls.value(ToQString(name), nullptr);
}

QtMainView::QtMainView(QMainWindow& window, const ControlsByName& controls,
                       std::function<void(Control)> fillPageOf)
    : window_(window), fillPageOf_(std::move(fillPageOf)) {
  // Comes before the loop below, which looks the keys up in the array this fills.
  AddControls(controls);

  // A key whose description hides its picture ("glyphShowMode" never) shows
  // its caption only until the picture is asked for.
  for (const Control key : kInverseKeys) {
    // Key goes through Make, so a key not among the given controls already calls fillPageOf here,
    // during construction.
    QAbstractButton* button = Key(key);
    if (button == nullptr) continue;
    // The picture is saved before setIcon below may clear it; SetInversePictureVisible takes it
    // from here later.
    inversePictures_[InverseKeyIndex(key)] = button->icon();
    plainNames_[InverseKeyIndex(key)] = button->accessibleName();
    inverseNames_[InverseKeyIndex(key)] = button->property("inverseAccessibleName").toString();
    if (button->property("glyphShowMode").toString() == QLatin1String("never")) {
      button->setIcon(QIcon());
    }
  }
}

void QtMainView::AddControls(const ControlsByName& controls) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    // A slot once filled is kept, so this can run again for each new page without replacing
    // controls found earlier.
    if (controls_[i] == nullptr)
      controls_[i] = Named(controls, ControlName(static_cast<Control>(i)));
  }
}

// The callback is expected to bring the page's controls in through AddControls, which is why the
// slot is read again after it. Without a callback, or if the page lacks the control, the result is
// null.
QObject* QtMainView::Make(Control control) const {
  if (Made(control) == nullptr && fillPageOf_) fillPageOf_(control);
  return Made(control);
}

QWidget* QtMainView::Widget(Control control) const { return qobject_cast<QWidget*>(Make(control)); }

QLineEdit* QtMainView::Edit(Control control) const {
  return qobject_cast<QLineEdit*>(Make(control));
}

QAbstractButton* QtMainView::Key(Control control) const {
  return qobject_cast<QAbstractButton*>(Make(control));
}

std::string QtMainView::EditText(Control edit) const {
  const QLineEdit* field = Edit(edit);
  return field == nullptr ? std::string() : field->text().toStdString();
}

void QtMainView::SetEditText(Control edit, std::string_view text) {
  if (QLineEdit* field = Edit(edit)) SetCalculatorText(*field, ToQString(text));
}

void QtMainView::SetCaption(Control control, std::string_view caption) {
  QObject* target = Make(control);
  if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(ToQString(caption));
    // "Rad" alone says little to a screen reader.
    const std::string spoken = SpokenCaption(control, caption);
    // Without a spoken form the label keeps the accessible name it had.
    if (!spoken.empty()) label->setAccessibleName(ToQString(spoken));
    // A label grows to its caption, as "(10)" needs more room than "(3)".
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  } else if (auto* key = qobject_cast<QAbstractButton*>(target)) {
    key->setText(ToQString(caption));
  } else if (auto* item = qobject_cast<QAction*>(target)) {
    item->setText(ToQString(caption));
  }
}

void QtMainView::AppendHistoryLine(std::string_view line) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(Make(Control::MemoCalculus))) {
    memo->appendPlainText(ToQString(line));
  }
}

void QtMainView::ShowMessage(std::string_view text) {
  // The calculator separates the lines of a message by a carriage return.
  QString lines = ToQString(text);
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Comes before the box is made, so that its button is created with the translated text.
  UseRussianQtTexts();
  QMessageBox box(QMessageBox::NoIcon, window_.windowTitle(), lines, QMessageBox::Ok, &window_);
  // Keeps Qt from reading a "<" in the message as markup.
  box.setTextFormat(Qt::PlainText);
  // A message is a window of its own: it takes the window's font explicitly.
  box.setFont(window_.font());
  // Blocks until the user closes the message, so the calculator's handler goes on only after that.
  box.exec();
}

void QtMainView::CheckMenuItem(Control item) {
  if (auto* action = qobject_cast<QAction*>(Make(item))) action->setChecked(true);
}

int QtMainView::SpinValue(Control spin) const {
  auto* box = qobject_cast<QSpinBox*>(Make(spin));
  if (box == nullptr) return 0;
  // What is typed and not yet taken counts: read it, and show what was read.
  box->interpretText();
  return box->value();
}

void QtMainView::SetShiftLabelVisible(bool visible) {
  if (QWidget* label = Widget(Control::LabelShift)) label->setVisible(visible);
  // The Shift key's checked state follows the label, so the two change together.
  if (QAbstractButton* key = Key(Control::BitBtnShift)) SetKeyChecked(*key, visible);
}

void QtMainView::SetInversePictureVisible(Control key, bool visible) {
  const std::size_t index = InverseKeyIndex(key);
  QAbstractButton* button = Key(key);
  // A key whose index lies beyond the saved pictures is left as it is.
  if (button == nullptr || index >= inversePictures_.size()) return;
  button->setIcon(visible ? inversePictures_[index] : QIcon());
  // The key runs the inverse function while its picture shows.
  button->setAccessibleName(visible ? inverseNames_[index] : plainNames_[index]);
}

void QtMainView::TurnRightToLeft(Control key) {
  if (QWidget* widget = Widget(key)) widget->setLayoutDirection(Qt::RightToLeft);
}

// Uses Made, not Make: a control not yet built cannot have the focus, and asking must not fill its
// page.
bool QtMainView::MadeHasFocus(Control control) const {
  const auto* widget = qobject_cast<const QWidget*>(Made(control));
  return widget != nullptr && widget->hasFocus();
}

void QtMainView::GiveFocus(Control control) {
  // With this reason a line edit does not select its whole text, as it would on focus by Tab.
  if (QWidget* widget = Widget(control)) widget->setFocus(Qt::OtherFocusReason);
}

void QtMainView::SelectAllDisplayText() {
  if (QLineEdit* display = Edit(Control::EditIndication)) display->selectAll();
}

void QtMainView::CopyDisplaySelection() {
  const QLineEdit* display = Edit(Control::EditIndication);
  // With nothing selected the clipboard keeps what it held.
  if (display != nullptr && display->hasSelectedText()) {
    QGuiApplication::clipboard()->setText(display->selectedText());
  }
}

void QtMainView::SetBounds(int width, int height, int left, int top) {
  // The window is drawn smaller where it would not fit its screen.
  const int dpi = FittingWindowDpi(window_, width, height);
  // The controls are rescaled only when the resolution changes, and before the window is resized;
  // the display's text is then fitted anew to its scaled edit.
  if (dpi != WindowDpi(window_)) {
    ScaleControls(window_, dpi);
    if (QLineEdit* display = Edit(Control::EditIndication)) ShowDisplayText(*display);
  }
  // Size and position are scaled by the same resolution as the controls, so the window keeps its
  // proportions to them.
  const auto scaled = [dpi](int pixels) { return ScaledPixels(pixels, dpi); };
  window_.resize(scaled(width), scaled(height));
  // The place is worked out from the scaled size, not the size asked for, since that is what the
  // window takes up.
  window_.move(
      PlaceInWorkArea(window_, scaled(width), scaled(height), {scaled(left), scaled(top)}));
}

void QtMainView::CloseWindow() { window_.close(); }
