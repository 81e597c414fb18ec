#include "app/spin_edit.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A whole number as a person types it: an optional sign and digits, as many
// as they like.
bool IsWholeNumber(const QString& text) {
  static const QRegularExpression kWholeNumber(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  return kWholeNumber.match(text).hasMatch();
}

}  // namespace

QValidator::State SpinEdit::validate(QString& text, int& position) const {
  const QValidator::State state = QSpinBox::validate(text, position);
  // Beyond the limits is still on the way to a value: fixup reads it.
  if (state == QValidator::Invalid && IsWholeNumber(text)) return QValidator::Intermediate;
  if (state == QValidator::Invalid && text.trimmed() == QLatin1String("-")) {
    return QValidator::Intermediate;
  }
  return state;
}

void SpinEdit::fixup(QString& text) const {
  if (!IsWholeNumber(text)) return;  // nothing to read: the last value stays
  const QString digits = text.trimmed();
  bool fits = false;
  const qlonglong number = digits.toLongLong(&fits);
  int value = 0;
  if (!fits) {  // more digits than any limit
    value = digits.startsWith(QLatin1Char('-')) ? minimum() : maximum();
  } else {
    value = static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
  }
  text = textFromValue(value);
}
