#pragma once

#include <string>

// Qt, given no display or one it cannot reach, stops the program with advice
// to reinstall it, which would not help. The calculator says instead what is
// missing, in its own words, Russian then English, and ends with status 1.

// What the environment lacks for the window system Qt would use; empty when
// nothing is missing.
std::string MissingDisplay();

// While it lives (around the creation of the application, which connects to
// the window system): a display named that cannot be reached ends the
// program with the calculator's message and status 1.
class UnreachableDisplayReport {
 public:
  UnreachableDisplayReport();
  UnreachableDisplayReport(const UnreachableDisplayReport&) = delete;
  UnreachableDisplayReport& operator=(const UnreachableDisplayReport&) = delete;
  ~UnreachableDisplayReport();
};
