#include "app/number_edits.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "app/qt_text.h"
#include "core/number_edit.h"

namespace {

// Checks each change the user makes against the text the edit held before
// it; the calculator's own texts pass as they are.
class NumberEditValidator : public QValidator {
 public:
  explicit NumberEditValidator(QLineEdit& edit) : QValidator(&edit), held_(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
  }

  void SetUnchecked(bool unchecked) { unchecked_ = unchecked; }

  State validate(QString& input, int& position) const override {
    if (unchecked_ || input == held_) return Acceptable;
    const std::optional<std::string> taken =
        EditedNumberText(held_.toStdString(), input.toStdString());
    if (!taken) return Invalid;
    const QString text = ToQString(*taken);
    // A trimmed or converted paste moves the cursor by what it lost.
    position = std::clamp(position - static_cast<int>(input.size() - text.size()), 0,
                          static_cast<int>(text.size()));
    input = text;
    return Acceptable;
  }

 private:
  QString held_;
  bool unchecked_ = false;
};

}  // namespace

void GuardNumberEdits(QWidget& window) {
  for (const Control control : kNumberEdits) {
    auto* edit = window.findChild<QLineEdit*>(ToQString(ControlName(control)));
    if (edit != nullptr) edit->setValidator(new NumberEditValidator(*edit));
  }
}

void SetCalculatorText(QLineEdit& edit, const QString& text) {
  auto* validator = edit.findChild<NumberEditValidator*>(QString(), Qt::FindDirectChildrenOnly);
  if (validator != nullptr) validator->SetUnchecked(true);
  edit.setText(text);
  if (validator != nullptr) validator->SetUnchecked(false);
}
