#pragma once

#include <QSpinBox>

// The window's spin edits (TSpinEdit): a typed whole number outside the
// limits is read as the nearest limit, and an empty text keeps the last
// value; the box then shows the value used. A plain QSpinBox refuses such
// text and silently puts its previous value back.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
};
