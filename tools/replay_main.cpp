// undracalc-replay [FILE]: plays a scenario of window events against the
// calculator's handlers and prints what a person would see.
#include <fstream>
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "shell/process_rules.h"
#include "tools/scenario_player.h"

namespace {

// Plays the scenario in `in`, named `name`; a scenario that could not be read
// to its end (a folder, a failing disk) is no scenario.
int PlayReadable(std::istream& in, const char* name) {
  const int status = PlayScenario(in, std::cout, std::cerr);
  if (in.bad()) {
    std::cerr << "error: cannot read " << name << '\n';
    return 2;
  }
  return status;
}

int Play(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: undracalc-replay [FILE]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "error: cannot read " << argv[1] << '\n';
      return 2;
    }
    return PlayReadable(file, argv[1]);
  }
  return PlayReadable(std::cin, "the standard input");
}

}  // namespace

int main(int argc, char** argv) {
  ApplyProcessRules();
  std::ios::sync_with_stdio(false);
#ifdef _WIN32
  // Observations are bytes: line ends stay LF, as on Linux.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const int status = Play(argc, argv);
  // Observations that did not all reach the output (a full disk, a closed
  // pipe) are a failed run, whatever the scenario gave.
  if (!std::cout.flush()) {
    std::cerr << "error: cannot write the observations\n";
    return 1;
  }
  return status;
}
