#pragma once

#include <functional>

class QMainWindow;

// Builds the window's description (main_window.ui) into an empty window by
// SET_UP, the generated class's setupUi, with what the description states as
// properties of its own: each control's pixel font and picture, given the
// moment the description sets the property, while the control has neither
// children nor text.
void SetUpDescribed(QMainWindow& window, const std::function<void()>& setUp);

// The same for the controls of a page filled after the window was built
// (app/late_pages.h), by SET_UP, the page's generated setupUi.
void SetUpDescribedPage(const std::function<void()>& setUp);

// The whole description with generated classes of its own, every page
// filled: the controls, menus, fonts and pictures as they stand before
// start-up changes anything. The window tests check the description through
// it.
void SetUpDescription(QMainWindow& window);
