#pragma once

#include <string>

// What the environment lacks for the window system Qt would use, in the
// calculator's own words, Russian then English; empty when nothing is
// missing. Qt, given no display, stops the program with advice to reinstall
// it, which would not help.
std::string MissingDisplay();
