#pragma once

class QWidget;

// Opens the keys window (F1, "Справка → Клавиши") over the calculator's
// window, or brings it forward when it is open: every shortcut, grouped by
// page, from the table both windows share (shell/keys_window_text.h). Esc
// closes it; the calculator can be worked while it is open. It never grows past the screen's work
// area; what does not fit scrolls.
void OpenKeysWindow(QWidget& window);
