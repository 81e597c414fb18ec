#include "app/number_edits.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "app/qt_text.h"
#include "core/number_edit.h"

namespace {

// Checks each change the user makes against the text the edit held before
// it; the calculator's own texts pass as they are.
class NumberEditValidator : public QValidator {
 public:
  NumberEditValidator(QLineEdit& edit, Control control, NumberEditRule rule)
      : QValidator(&edit), control_(control), rule_(std::move(rule)), held_(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
      held_ = text;
      taken_.clear();
    });
  }

  void SetUnchecked(bool unchecked) { unchecked_ = unchecked; }

  State validate(QString& input, int& position) const override {
    // The edit checks the text it was given back once more: it is taken.
    if (unchecked_ || input == held_ || (!taken_.isNull() && input == taken_)) return Acceptable;
    const std::optional<EditedNumber> edited =
        rule_(control_, held_.toStdString(), input.toStdString());
    if (!edited) return Invalid;
    const QString text = ToQString(edited->text);
    if (text != input) {
      // Trimmed, converted or a new number: the caret after what was put in.
      position = static_cast<int>(Utf16Caret(*edited));
      input = text;
    }
    taken_ = text;
    return Acceptable;
  }

 private:
  Control control_;
  NumberEditRule rule_;
  QString held_;
  mutable QString taken_;
  bool unchecked_ = false;
};

}  // namespace

void GuardNumberEdits(QWidget& window, const NumberEditRule& rule) {
  for (const Control control : kNumberEdits) {
    auto* edit = window.findChild<QLineEdit*>(ToQString(ControlName(control)));
    if (edit != nullptr) edit->setValidator(new NumberEditValidator(*edit, control, rule));
  }
}

void SetCalculatorText(QLineEdit& edit, const QString& text) {
  auto* validator = edit.findChild<NumberEditValidator*>(QString(), Qt::FindDirectChildrenOnly);
  if (validator != nullptr) validator->SetUnchecked(true);
  edit.setText(text);
  if (validator != nullptr) validator->SetUnchecked(false);
}
