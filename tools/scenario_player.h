#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>

#include "tools/recording_view.h"

// The view a scenario is played against, writing to the output it is given:
// a RecordingView, or a test's own kind of one.
using RecordingViewMaker = std::function<std::unique_ptr<RecordingView>(std::ostream& out)>;

// Plays a scenario: one event a line against the real handlers through a
// recording view, observations written to out, one line each. Start-up runs
// first. Returns 0 when the scenario was played to its end or to the window's
// closing, 2 at the first line that is not in the scenario format (after
// writing "error: line N: REASON" to err).
int PlayScenario(std::istream& in, std::ostream& out, std::ostream& err,
                 const RecordingViewMaker& makeView = {});
