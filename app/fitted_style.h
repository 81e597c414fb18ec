#pragma once

class QAbstractButton;
class QMenuBar;
class QTabBar;

// The three places where the style's own drawing does not fit the sizes the
// window is described with.

// The page control's five captions at 16 px need 452 px in DejaVu Sans, more
// than its 450 px before any padding, so the last ones hid behind scroll
// arrows. The tabs take the condensed face of the same family at the same
// size (406 px; where that face is not installed, Qt narrows the regular one
// alike) and 4 px of padding on each side of a caption in place of the
// style's 12, and every tab shows at start.
void FitTabCaptions(QTabBar& tabs);

// The menu's titles fit its 19 px bar: 1 px above and below a title's text
// and 6 px on each side, where the style's 5 px of height more would take 21.
// An opened title is marked inside that room.
void FitMenuTitles(QMenuBar& menu);

// A key too small for its picture and its caption together (the 26 × 26 solve
// key) shows its picture alone, whole. The caption stays the key's text.
void ShowPictureAlone(QAbstractButton& key);
