#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The display and the edits of the problem pages refuse what cannot be part
// of a number, whether it is typed, pasted or dropped into them.
void GuardNumberEdits(QWidget& window);

// Sets the calculator's own text into an edit, unchecked.
void SetCalculatorText(QLineEdit& edit, const QString& text);
