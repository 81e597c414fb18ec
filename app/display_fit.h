#pragma once

class QLineEdit;

// The display keeps a long number readable (shell/display_font.h).

// From now on, at every change of the display's text, whoever makes it:
// ShowDisplayText. The display is the calculator's edit EditIndication.
void FitDisplayToText(QLineEdit& display);

// The display's font fitted to its text, and a text too wide even for the
// smallest font shown from its beginning, the cursor put before it; also
// after the window has been scaled.
void ShowDisplayText(QLineEdit& display);
