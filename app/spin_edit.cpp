#include "app/spin_edit.h"

#include "shell/spin_edit_text.h"

namespace {

std::optional<int> ValueOf(const QString& text, const QSpinBox& box) {
  return SpinEditValue(text.toStdString(), box.minimum(), box.maximum());
}

}  // namespace

QValidator::State SpinEdit::validate(QString& text, int& position) const {
  const QValidator::State state = QSpinBox::validate(text, position);
  if (state != QValidator::Invalid) return state;
  // Beyond the limits is still on the way to a value: fixup reads it. So is
  // a sign alone.
  if (ValueOf(text, *this) || text.trimmed() == QLatin1String("-")) return QValidator::Intermediate;
  return state;
}

void SpinEdit::fixup(QString& text) const {
  // Nothing to read: the last value stays.
  if (const std::optional<int> value = ValueOf(text, *this)) text = textFromValue(*value);
}
