#pragma once

#include <QSpinBox>

// The window's spin edits (TSpinEdit): what is typed is read by the spin
// edits' one rule (SpinEditValue), and the box then shows the value used. A
// plain QSpinBox refuses a number beyond its limits and silently puts its
// previous value back.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
};
