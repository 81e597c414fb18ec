#pragma once

#include <QString>

#include "shell/window_bindings.h"

class QLineEdit;
class QWidget;

// The display and the edits of the problem pages refuse what cannot be part
// of a number, whether it is typed, pasted or dropped into them: each change
// the user makes goes through the calculator's rule.
void GuardNumberEdits(QWidget& window, const NumberEditRule& rule);

// Sets the calculator's own text into an edit, unchecked.
void SetCalculatorText(QLineEdit& edit, const QString& text);
