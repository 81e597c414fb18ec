#pragma once

// A calculator over a recording view: everything a person would see (history
// lines, messages, clipboard, focus moves) is written to `out`, one line each.

#include <sstream>
#include <string>

#include "core/tbase.h"
#include "tools/recording_view.h"

struct RecordedCalculator {
  std::ostringstream out;
  RecordingView view{out};
  TBase base{view};

  // What was shown since the last call.
  std::string TakeOut() {
    std::string seen = out.str();
    out.str("");
    return seen;
  }

  // Presses a key and returns what it showed.
  std::string Press(Handler handler) {
    TakeOut();
    (base.*handler)();
    return TakeOut();
  }

  std::string Text(Control edit) const { return view.EditText(edit); }
};
