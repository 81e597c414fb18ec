// undracalc-replay [FILE]: plays a scenario of window events against the
// calculator's handlers and prints what a person would see.
//
// undracalc-replay --each FOLDER SCENARIO...: plays each scenario in turn as
// `undracalc-replay SCENARIO` would alone, in the working folder
// FOLDER/NAME (NAME being the scenario's file name without its extension,
// made when missing), with the observations in FOLDER/NAME/out, what goes to
// the standard error in FOLDER/NAME/err and the exit status, as a line, in
// FOLDER/NAME/status. Tests use it to play many scenarios in one start of a
// program, where a start is dear (under wine). Exit status 0 when every
// scenario's files were written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string_view>
#include <system_error>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "shell/process_rules.h"
#include "tools/scenario_player.h"

namespace {

// Plays the scenario in `in`, named `name`; a scenario that could not be read
// to its end (a folder, a failing disk) is no scenario.
int PlayReadable(std::istream& in, const char* name, std::ostream& out, std::ostream& err) {
  const int status = PlayScenario(in, out, err);
  if (in.bad()) {
    err << "error: cannot read " << name << '\n';
    return 2;
  }
  return status;
}

// Plays the scenario FILE, or the standard input when FILE is null, into out
// and err; its exit status.
int PlayFile(const char* file, std::ostream& out, std::ostream& err) {
  int status = 0;
  if (file != nullptr) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      err << "error: cannot read " << file << '\n';
      status = 2;
    } else {
      status = PlayReadable(in, file, out, err);
    }
  } else {
    status = PlayReadable(std::cin, "the standard input", out, err);
  }
  // Observations that did not all reach the output (a full disk, a closed
  // pipe) are a failed run, whatever the scenario gave.
  if (!out.flush()) {
    err << "error: cannot write the observations\n";
    return 1;
  }
  return status;
}

// --each: every scenario in a folder of its own, as if alone.
int PlayEach(const std::filesystem::path& folder, char** scenarios, int count) {
  const std::filesystem::path started = std::filesystem::current_path();
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path scenario = std::filesystem::absolute(scenarios[i]);
    const std::filesystem::path work =
        std::filesystem::absolute(folder) / scenario.filename().replace_extension();
    std::error_code error;
    std::filesystem::create_directories(work, error);
    std::filesystem::current_path(work, error);
    if (error) {
      std::cerr << "error: cannot work in " << work.string() << '\n';
      return 1;
    }
    std::ofstream out("out", std::ios::binary | std::ios::trunc);
    std::ofstream err("err", std::ios::binary | std::ios::trunc);
    const int status = PlayFile(scenario.string().c_str(), out, err);
    std::ofstream statusFile("status", std::ios::binary | std::ios::trunc);
    statusFile << status << '\n';
    if (!err.flush() || !statusFile.flush()) {
      std::cerr << "error: cannot write into " << work.string() << '\n';
      return 1;
    }
    std::filesystem::current_path(started);
  }
  return 0;
}

int Play(int argc, char** argv) {
  if (argc >= 3 && std::string_view(argv[1]) == "--each") {
    return PlayEach(argv[2], argv + 3, argc - 3);
  }
  if (argc > 2 || (argc == 2 && std::string_view(argv[1]) == "--each")) {
    std::cerr << "usage: undracalc-replay [FILE]\n"
                 "       undracalc-replay --each FOLDER SCENARIO...\n";
    return 2;
  }
  return PlayFile(argc == 2 ? argv[1] : nullptr, std::cout, std::cerr);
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
  return Play(argc, argv);
}
