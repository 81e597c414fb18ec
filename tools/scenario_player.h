#pragma once

#include <istream>
#include <ostream>

// Plays a scenario: one event a line against the real handlers through a
// recording view, observations written to out, one line each. Start-up runs
// first. Returns 0 when the scenario was played to its end or to the window's
// closing, 2 at the first line that is not in the scenario format (after
// writing "error: line N: REASON" to err).
int PlayScenario(std::istream& in, std::ostream& out, std::ostream& err);
