#pragma once

// What every program of the calculator that may write settings.dat does
// before anything else, on every system: the window programs, the scenario
// player and the event walk.
//
// Past a file-size limit (ulimit -f) the kernel would end the program with
// SIGXFSZ; ignored, the write fails instead and the settings message reports
// it.
void ApplyProcessRules();
