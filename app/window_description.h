#pragma once

class QMainWindow;

// Builds the controls, menus and pictures of the window's description
// (main_window.ui) into an empty window, as they stand before start-up
// changes anything. The window tests check the description through it.
void SetUpDescription(QMainWindow& window);
