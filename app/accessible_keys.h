#pragma once

class QAbstractButton;
class QWidget;

// What a screen reader is told of the keys a plain button interface
// describes wrongly. The window description marks them by properties:
//  - "accessibleCheckable": the key turns a mode on and off, and is heard as
//    checked while the mode is on;
//  - "rightButtonAction": the key reacts to a mouse button going down; its
//    Press action presses the left button, and an action of this name the
//    right one, so both reach the key as a mouse would.
// A key with a keyboard shortcut (shell/keyboard_shortcuts.h) is told it as
// its accessible key binding and accelerator: "синус, S".
// Gives the marked keys of the window their interfaces, once its controls
// are set up.
void UseKeyAccessibility(QWidget& window);

// The mode of a checkable key went on or off: its checked state follows and
// a screen reader hears the change.
void SetKeyChecked(QAbstractButton& key, bool checked);
