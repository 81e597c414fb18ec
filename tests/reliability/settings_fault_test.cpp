// The settings file under damage: every length, odd stored values, things
// that are no file, a file that goes away or changes while the calculator
// runs, a full disk. Every case ends with the message or the values the
// calculator's rules give, and a save that fails never shortens or zeroes
// what the file held.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/handler_table.h"
#include "core/tbase.h"
#include "shell/process_rules.h"
#include "tests/reliability/event_walk.h"
#include "tests/support/recorded_calculator.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/settings_bytes.h"
#include "tools/recording_view.h"

namespace {

namespace fs = std::filesystem;
using Bytes = SettingsBytes;

constexpr const char* kFile = "settings.dat";
constexpr std::string_view kSettingsMessage = "message: ошибка сохранения настроек\n";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

Bytes Record(double value) { return SettingsRecords({value}); }

Bytes Records(double reserved, double decimals, double unit) {
  return SettingsRecords({reserved, decimals, unit});
}

void WriteFile(const fs::path& path, const Bytes& bytes) { WriteBytes(path, bytes); }
Bytes ReadFile(const fs::path& path) { return ReadBytes(path); }

// One run of the calculator in the current folder, started at construction.
struct Session : RecordedCalculator {
  TBase& calculator = base;

  Session() { calculator.FormCreate(); }

  // Calls a handler by its name, as the window's menu does.
  void Choose(std::string_view handler) {
    const HandlerEntry* entry = FindHandler(handler);
    ASSERT_NE(entry, nullptr) << handler;
    (calculator.*(entry->method))();
  }

  // How many times the settings message was shown since the last call.
  int TakeMessages() {
    const std::string text = TakeOut();
    int count = 0;
    for (auto at = text.find(kSettingsMessage); at != std::string::npos;
         at = text.find(kSettingsMessage, at + 1)) {
      ++count;
    }
    return count;
  }

  // The settings as the state and the window hold them.
  std::string Settings() const {
    return std::to_string(calculator.State.MathExactness) + " " +
           std::to_string(calculator.State.UnitofAngle) + " | " + view.DecimalsLook() + " | " +
           view.UnitLook();
  }
};

// What a load that got no setting from the file leaves in force, and shows.
constexpr std::string_view kDefaults = "4 1 | (4) 4 | Rad Радиан(Rad)";

class SettingsFault : public ::testing::Test {
 protected:
  ScratchFolder folder_;
};

// ---------------------------------------------------------------- lengths

TEST_F(SettingsFault, EveryLengthOfTheFileLoadsWhatItHoldsAndSavesWithoutShortening) {
  // Records 7 decimals and degrees behind a non-zero reserved record, then
  // bytes that belong to no record.
  Bytes full = Records(123.25, 7.0, 2.0);
  for (unsigned char filler = 0xA0; full.size() < 64; ++filler) full.push_back(filler);

  for (std::size_t length = 0; length <= full.size(); ++length) {
    SCOPED_TRACE("file of " + std::to_string(length) + " bytes");
    const Bytes held(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    WriteFile(kFile, held);
    {
      Session run;
      if (length < 16) {
        EXPECT_EQ(run.TakeMessages(), 1);
        EXPECT_EQ(run.Settings(), kDefaults);
      } else if (length < 24) {
        EXPECT_EQ(run.TakeMessages(), 1);
        EXPECT_EQ(run.Settings(), "7 1 | (7) 7 | Rad Радиан(Rad)");
      } else {
        EXPECT_EQ(run.TakeMessages(), 0);
        EXPECT_EQ(run.Settings(), "7 2 | (7) 7 | Deg Градус(Deg)");
      }

      run.Choose("MenuIMathExactness5Click");
      EXPECT_EQ(run.TakeMessages(), 0);
    }
    // Records 1 and 2 rewritten; every other byte kept; a short file grows to
    // three records, with zeros in a gap before record 1.
    const Bytes saved = ReadFile(kFile);
    ASSERT_EQ(saved.size(), std::max<std::size_t>(length, 24));
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(saved[i], i < length ? held[i] : 0) << "byte " << i;
    }
    EXPECT_EQ(Bytes(saved.begin() + 8, saved.begin() + 16), Record(5.0));
    EXPECT_EQ(Bytes(saved.begin() + 16, saved.begin() + 24), Record(length < 24 ? 1.0 : 2.0));
    // Past record 2 only a longer file holds bytes (held.begin() + 24 is no
    // iterator of a shorter one).
    if (length > 24) EXPECT_TRUE(std::equal(saved.begin() + 24, saved.end(), held.begin() + 24));

    Session next;
    EXPECT_EQ(next.TakeMessages(), 0);
    EXPECT_EQ(next.calculator.State.MathExactness, 5);
  }
}

// ---------------------------------------------------------------- stored values

struct StoredValue {
  double stored;
  bool fails;                  // the value does not round to a setting
  std::optional<int> rounded;  // none: fails, or left to the calculator's own choice
};

// No number in the range of 64-bit whole numbers.
bool BeyondWholeNumbers(double stored) {
  return !std::isfinite(stored) || std::fabs(stored) >= 9223372036854775808.0;
}

// What record 1 and record 2 give for a stored value: the value rounded to
// the nearest whole number, halves to even; no number in the range of
// 64-bit whole numbers is a failed load.
const std::vector<StoredValue> kStoredValues = {
    {kNaN, true, std::nullopt},
    {-kNaN, true, std::nullopt},
    {kInfinity, true, std::nullopt},
    {-kInfinity, true, std::nullopt},
    {0.0, false, 0},
    {-0.0, false, 0},
    {0.5, false, 0},
    {-0.5, false, 0},
    {0.5000000000000001, false, 1},
    {1.5, false, 2},
    {2.5, false, 2},
    {3.5, false, 4},
    {9.5, false, 10},
    {10.5, false, 10},
    {10.500000000000002, false, 11},
    {-1.0, false, -1},
    {std::numeric_limits<double>::denorm_min(), false, 0},
    {2147483647.0, false, 2147483647},
    {4294967296.0, true, std::nullopt},
    {9.3e18, true, std::nullopt},
    {1e300, true, std::nullopt},
    {-1e300, true, std::nullopt},
};

TEST_F(SettingsFault, StoredDecimalsRoundHalfToEvenAndOnlyOneToTenAreApplied) {
  for (const StoredValue& value : kStoredValues) {
    SCOPED_TRACE("decimals record " + std::to_string(value.stored));
    WriteFile(kFile, Records(0.0, value.stored, 3.0));
    Session run;
    const bool applied = value.rounded && *value.rounded >= 1 && *value.rounded <= 10;
    EXPECT_EQ(run.TakeMessages(), applied ? 0 : 1);
    const CalculatorState& state = run.calculator.State;
    if (applied) {
      EXPECT_EQ(run.Settings(), std::to_string(*value.rounded) + " 3 | (" +
                                    std::to_string(*value.rounded) + ") " +
                                    std::to_string(*value.rounded) + " | Grad Грады(Grad)");
    } else {
      // The default stays in force; the unit after the record is read all
      // the same.
      EXPECT_EQ(run.Settings(), "4 3 | (4) 4 | Grad Грады(Grad)");
    }

    // Whatever count of decimals the file left, results still format: at
    // most 15 decimals, and no count below none.
    for (const char* key :
         {"BitBtnNumber2Click", "BitBtnAdditionClick", "BitBtnNumber3Click", "BitBtnEqualClick"}) {
      run.Choose(key);
    }
    const std::string display = run.view.EditText(Control::EditIndication);
    const int decimals = std::clamp(state.MathExactness, 0, 15);
    EXPECT_EQ(display, decimals == 0 ? "5" : "5." + std::string(decimals, '0'));
  }
}

TEST_F(SettingsFault, StoredUnitRoundsLikeTheDecimalsAndAnyWholeNumberIsKeptSilently) {
  for (const StoredValue& value : kStoredValues) {
    SCOPED_TRACE("unit record " + std::to_string(value.stored));
    WriteFile(kFile, Records(0.0, 6.0, value.stored));
    Session run;
    EXPECT_EQ(run.TakeMessages(), value.fails ? 1 : 0);
    const std::string decimals = "(6) 6 | ";
    if (!value.rounded) {
      if (BeyondWholeNumbers(value.stored)) {
        EXPECT_EQ(run.Settings(), "6 1 | " + decimals + "Rad Радиан(Rad)");
      }
    } else if (*value.rounded == 1 || *value.rounded == 2) {
      EXPECT_EQ(run.Settings(), "6 " + std::to_string(*value.rounded) + " | " + decimals +
                                    (*value.rounded == 1 ? "Rad Радиан(Rad)" : "Deg Градус(Deg)"));
    } else {
      EXPECT_EQ(run.Settings(),
                "6 " + std::to_string(*value.rounded) + " | " + decimals + "Rad Радиан(Rad)");
    }
  }
}

TEST_F(SettingsFault, TheReservedRecordIsNeverReadAndNeverRewritten) {
  for (const double reserved : {kNaN, -kInfinity, 1e300, -0.0}) {
    SCOPED_TRACE("reserved record " + std::to_string(reserved));
    const Bytes held = Records(reserved, 8.0, 2.0);
    WriteFile(kFile, held);
    {
      Session run;
      EXPECT_EQ(run.TakeMessages(), 0);
      EXPECT_EQ(run.Settings(), "8 2 | (8) 8 | Deg Градус(Deg)");
      run.Choose("MenuIMathExactness1Click");
      EXPECT_EQ(run.TakeMessages(), 0);
    }
    EXPECT_EQ(ReadFile(kFile), Records(reserved, 1.0, 2.0));
  }
}

TEST_F(SettingsFault, ASaveAfterADamagedLoadWritesAReadableFile) {
  WriteFile(kFile, Records(-3.0, kNaN, 2.0));
  {
    Session run;
    EXPECT_EQ(run.TakeMessages(), 1);
    EXPECT_EQ(run.Settings(), "4 2 | (4) 4 | Deg Градус(Deg)");
    run.Choose("MenuIMathExactness9Click");
    EXPECT_EQ(run.TakeMessages(), 0);
  }
  // The valid unit was read, and the save of the decimals leaves it.
  EXPECT_EQ(ReadFile(kFile), Records(-3.0, 9.0, 2.0));
  Session next;
  EXPECT_EQ(next.TakeMessages(), 0);
  EXPECT_EQ(next.Settings(), "9 2 | (9) 9 | Deg Градус(Deg)");
}

// ---------------------------------------------------------------- no file where the file should be

TEST_F(SettingsFault, AFolderNamedLikeTheFileIsReportedAtStartAndAtEverySave) {
  fs::create_directory(kFile);
  WriteFile(fs::path(kFile) / "keep", {1, 2, 3});
  Session run;
  EXPECT_EQ(run.TakeMessages(), 1);
  EXPECT_EQ(run.Settings(), kDefaults);

  run.Choose("MenuIMathExactness8Click");
  EXPECT_EQ(run.TakeMessages(), 1);
  run.Choose("MenuItemUnitofAngle3Click");
  EXPECT_EQ(run.TakeMessages(), 1);
  // The choices are in force for the run all the same.
  EXPECT_EQ(run.Settings(), "8 3 | (8) 8 | Grad Грады(Grad)");
  EXPECT_TRUE(fs::is_directory(kFile));
  EXPECT_EQ(ReadFile(fs::path(kFile) / "keep"), Bytes({1, 2, 3}));
}

TEST_F(SettingsFault, ADanglingLinkIsCreatedThroughWhenItsFolderExists) {
  fs::create_symlink("elsewhere.dat", kFile);
  Session run;
  EXPECT_EQ(run.TakeMessages(), 0);
  EXPECT_EQ(run.Settings(), "4 1 | (4) 4 | Rad Радиан(Rad)");
  EXPECT_TRUE(fs::is_symlink(kFile));
  EXPECT_EQ(ReadFile("elsewhere.dat"), Records(0.0, 4.0, 1.0));
}

TEST_F(SettingsFault, ALinkThatLeadsNowhereIsReportedAndNothingIsCreated) {
  for (const char* target : {"missing/settings.dat", kFile}) {  // a missing folder; a loop
    SCOPED_TRACE(target);
    fs::remove(kFile);
    fs::create_symlink(target, kFile);
    Session run;
    EXPECT_EQ(run.TakeMessages(), 1);
    EXPECT_EQ(run.Settings(), kDefaults);
    run.Choose("MenuIMathExactness2Click");
    EXPECT_EQ(run.TakeMessages(), 1);
    EXPECT_EQ(run.calculator.State.MathExactness, 2);
    EXPECT_FALSE(fs::exists("missing"));
  }
}

// ---------------------------------------------------------------- changes while running

TEST_F(SettingsFault, AFileRemovedWhileRunningIsNotCreatedAgainUntilTheNextStart) {
  {
    Session run;
    ASSERT_EQ(run.TakeMessages(), 0);
    fs::remove(kFile);
    run.Choose("MenuIMathExactness6Click");
    EXPECT_EQ(run.TakeMessages(), 1);
    run.Choose("MenuItemUnitofAngle2Click");
    EXPECT_EQ(run.TakeMessages(), 1);
    EXPECT_EQ(run.Settings(), "6 2 | (6) 6 | Deg Градус(Deg)");
    EXPECT_FALSE(fs::exists(kFile));
  }
  Session next;
  EXPECT_EQ(next.TakeMessages(), 0);
  EXPECT_EQ(next.Settings(), "4 1 | (4) 4 | Rad Радиан(Rad)");
  EXPECT_EQ(ReadFile(kFile), Records(0.0, 4.0, 1.0));
}

TEST_F(SettingsFault, AFileReplacedWhileRunningGetsOnlyTheChosenRecordRewrittenAndIsMadeWhole) {
  struct Replacement {
    const char* what;
    Bytes held;
  };
  Bytes longer = Records(5.5, 1.0, 3.0);
  for (int i = 0; i < 16; ++i) longer.push_back(static_cast<unsigned char>(0xF0 + i));
  const Bytes shorter = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA};

  for (const Replacement& replacement :
       {Replacement{"a longer file", longer}, Replacement{"a shorter file", shorter}}) {
    SCOPED_TRACE(replacement.what);
    fs::remove(kFile);
    Session run;
    ASSERT_EQ(run.TakeMessages(), 0);
    fs::remove(kFile);
    WriteFile(kFile, replacement.held);
    run.Choose("MenuIMathExactness10Click");
    EXPECT_EQ(run.TakeMessages(), 0);

    // Record 1 takes the choice; the longer file's unit stays, the shorter
    // file gets this copy's unit where it had none.
    Bytes expected = replacement.held;
    const bool hadUnit = expected.size() >= 24;
    expected.resize(std::max<std::size_t>(expected.size(), 24));
    const Bytes records = Records(0.0, 10.0, 1.0);
    std::copy(records.begin() + 8, records.begin() + (hadUnit ? 16 : 24), expected.begin() + 8);
    EXPECT_EQ(ReadFile(kFile), expected);
  }
}

TEST_F(SettingsFault, AFileReplacedByAFolderWhileRunningIsReportedAndLeftAlone) {
  Session run;
  ASSERT_EQ(run.TakeMessages(), 0);
  fs::remove(kFile);
  fs::create_directory(kFile);
  run.Choose("MenuIMathExactness3Click");
  EXPECT_EQ(run.TakeMessages(), 1);
  EXPECT_EQ(run.calculator.State.MathExactness, 3);
  EXPECT_TRUE(fs::is_directory(kFile));
}

TEST_F(SettingsFault, AFileMadeReadOnlyWhileRunningIsReportedAndKeptAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not stop a write";
  Session run;
  ASSERT_EQ(run.TakeMessages(), 0);
  const Bytes held = ReadFile(kFile);
  fs::permissions(kFile, fs::perms::owner_read);
  run.Choose("MenuIMathExactness7Click");
  EXPECT_EQ(run.TakeMessages(), 1);
  EXPECT_EQ(ReadFile(kFile), held);
}

// ---------------------------------------------------------------- a full disk

// The entries of the working folder other than the settings file: drafts
// left behind, for one.
int EntriesBesidesTheFile() {
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().filename() != kFile) ++entries;
  }
  return entries;
}

// Runs body in a child process, so that the limits and mounts it sets go
// with it, and returns what body returned; "skip: REASON" skips the test.
std::string InChildProcess(const std::function<std::string()>& body) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& thrown) {
      report = std::string("threw: ") + thrown.what();
    }
    const ssize_t written = write(pipe[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  close(pipe[1]);
  std::string report;
  std::array<char, 512> buffer{};
  for (ssize_t got; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
    report.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the child process ended abnormally (status " + std::to_string(status) + "): " + report;
  }
  return report;
}

std::string Outcome(Session& run) {
  return "messages " + std::to_string(run.TakeMessages()) + ", " + run.Settings();
}

std::string FileState() {
  if (!fs::exists(kFile)) return "no file";
  const Bytes bytes = ReadFile(kFile);
  std::string text = std::to_string(bytes.size()) + " bytes";
  for (std::size_t record = 0; (record + 1) * 8 <= bytes.size(); ++record) {
    double value = 0;
    std::memcpy(&value, bytes.data() + record * 8, 8);
    text += " " + std::to_string(value);
  }
  return text;
}

// Writes a file until the disk refuses more.
void FillDisk(const char* name) {
  std::ofstream filler(name, std::ios::binary);
  const std::array<char, 1024> block{};
  while (filler.write(block.data(), block.size())) {
  }
}

TEST_F(SettingsFault, AFileSizeLimitStopsTheSaveAtTheFirstFailedWriteAndKeepsTheRest) {
  const std::string report = InChildProcess([] {
    ApplyProcessRules();
    std::string steps;
    // The first start can write nothing: it leaves no file behind.
    rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    {
      Session run;
      steps += "start: " + Outcome(run) + "; file: " + FileState() + "\n";
      run.Choose("MenuIMathExactness5Click");
      steps += "save: " + Outcome(run) + "; file: " + FileState() + "\n";
    }
    // With room for two records, the save writes record 1 and fails on 2.
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    WriteFile(kFile, Records(42.0, 7.0, 0.0));
    fs::resize_file(kFile, 16);
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    Session run;
    steps += "start: " + Outcome(run) + "\n";
    run.Choose("MenuIMathExactness3Click");
    steps += "save: " + Outcome(run) + "; file: " + FileState() + "\n";
    return steps;
  });
  EXPECT_EQ(report,
            "start: messages 1, 4 1 | (4) 4 | Rad Радиан(Rad); file: no file\n"
            "save: messages 1, 5 1 | (5) 5 | Rad Радиан(Rad); file: no file\n"
            "start: messages 1, 7 1 | (7) 7 | Rad Радиан(Rad)\n"
            "save: messages 1, 3 1 | (3) 3 | Rad Радиан(Rad); file: 16 bytes 42.000000 3.000000\n");
}

TEST_F(SettingsFault, AFullDiskIsReportedAndARewriteInPlaceStillSucceeds) {
  const std::string report = InChildProcess([]() -> std::string {
    // A 16 KiB file system of this process's own, in a private mount
    // namespace, so that nothing outside sees it.
    if (unshare(CLONE_NEWNS) != 0) {
      return std::string("skip: no private mount namespace (unshare: ") + std::strerror(errno) +
             ")";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("skip: mounts cannot be made private: ") + std::strerror(errno);
    }
    fs::create_directory("disk");
    if (mount("tmpfs", "disk", "tmpfs", 0, "size=16k") != 0) {
      return std::string("skip: cannot mount a small tmpfs: ") + std::strerror(errno);
    }
    fs::current_path("disk");
    std::string steps;
    FillDisk("filler");
    {
      Session run;
      steps += "full, start: " + Outcome(run) + "; file: " + FileState() + "\n";
      run.Choose("MenuIMathExactness8Click");
      steps += "full, save: " + Outcome(run) + "; file: " + FileState() + "\n";
    }
    fs::remove("filler");
    {
      Session run;
      steps += "room, start: " + Outcome(run) + "\n";
      run.Choose("MenuIMathExactness2Click");
      steps += "room, save: " + Outcome(run) + "; file: " + FileState() + "\n";
      FillDisk("filler");
      run.Choose("MenuIMathExactness9Click");
      steps += "full again, save: " + Outcome(run) + "; file: " + FileState() + "\n";
      if (mount(nullptr, ".", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0 &&
          mount(nullptr, fs::current_path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) !=
              0) {
        return steps + "read-only: cannot remount: " + std::strerror(errno);
      }
      run.Choose("MenuIMathExactness4Click");
      steps += "read-only, save: " + Outcome(run) + "; file: " + FileState() + "\n";
    }
    return steps;
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report.substr(6);
  EXPECT_EQ(report,
            // The first start leaves no file behind, so the next one can create it.
            "full, start: messages 1, 4 1 | (4) 4 | Rad Радиан(Rad); file: no file\n"
            "full, save: messages 1, 8 1 | (8) 8 | Rad Радиан(Rad); file: no file\n"
            "room, start: messages 0, 4 1 | (4) 4 | Rad Радиан(Rad)\n"
            "room, save: messages 0, 2 1 | (2) 2 | Rad Радиан(Rad); file: 24 bytes 0.000000 "
            "2.000000 1.000000\n"
            "full again, save: messages 0, 9 1 | (9) 9 | Rad Радиан(Rad); file: 24 bytes 0.000000 "
            "9.000000 1.000000\n"
            "read-only, save: messages 1, 4 1 | (4) 4 | Rad Радиан(Rad); file: 24 bytes 0.000000 "
            "9.000000 1.000000\n");
}

// ---------------------------------------------------------------- pipes, devices and sockets

// A socket bound to name; its name stays in the folder after it is closed.
bool MakeSocket(const char* name) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (socket < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
  const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return bound;
}

TEST_F(SettingsFault, APipeADeviceOrASocketIsNeitherReadNorWrittenAndNothingWaits) {
  struct Thing {
    const char* what;
    std::function<bool()> make;
  };
  const auto linkTo = [](const char* target) {
    return [target] {
      std::error_code error;
      fs::create_symlink(target, kFile, error);
      return !error && fs::exists(target);
    };
  };
  const Thing things[] = {
      {"a pipe", [] { return mkfifo(kFile, 0600) == 0; }},
      {"a link to a pipe", [&] { return mkfifo("pipe", 0600) == 0 && linkTo("pipe")(); }},
      {"a socket", [] { return MakeSocket(kFile); }},
      {"a link to a socket", [&] { return MakeSocket("socket") && linkTo("socket")(); }},
      {"a link to /dev/zero", linkTo("/dev/zero")},
      {"a link to /dev/null", linkTo("/dev/null")},
      {"a link to /dev/full", linkTo("/dev/full")},
  };
  for (const Thing& thing : things) {
    SCOPED_TRACE(thing.what);
    for (const char* name : {kFile, "pipe", "socket"}) fs::remove(name);
    if (!thing.make()) {
      ADD_FAILURE() << "could not make " << thing.what;
      continue;
    }
    // A start that waits for a writer the pipe never gets ends at the alarm.
    const std::string report = InChildProcess([] {
      alarm(10);
      Session run;
      std::string steps = "start: " + Outcome(run);
      run.Choose("MenuIMathExactness6Click");
      run.Choose("MenuItemUnitofAngle2Click");
      return steps + "; saves: " + Outcome(run);
    });
    EXPECT_EQ(report,
              "start: messages 1, 4 1 | (4) 4 | Rad Радиан(Rad); "
              "saves: messages 2, 6 2 | (6) 6 | Deg Градус(Deg)");
    EXPECT_FALSE(fs::is_regular_file(kFile));
  }
}

// ---------------------------------------------------------------- creation

// A view under which another copy of the calculator creates the settings
// file, with its own values, while this copy is creating it too.
class RivalCreatesTheFile : public RecordingView {
 public:
  using RecordingView::RecordingView;
  void CheckMenuItem(Control item) override {
    if (!created_) WriteFile(kFile, Records(0.0, 7.0, 2.0));
    created_ = true;
    RecordingView::CheckMenuItem(item);
  }

 private:
  bool created_ = false;
};

TEST_F(SettingsFault, AFileAnotherCopyCreatedMeanwhileIsKeptAndRead) {
  std::ostringstream out;
  RivalCreatesTheFile view(out);
  TBase calculator(view);
  calculator.FormCreate();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(ReadFile(kFile), Records(0.0, 7.0, 2.0));
  EXPECT_EQ(calculator.State.MathExactness, 7);
  EXPECT_EQ(calculator.State.UnitofAngle, 2);
  EXPECT_EQ(view.DecimalsLook(), "(7) 7");
  EXPECT_EQ(view.UnitLook(), "Deg Градус(Deg)");
  EXPECT_EQ(EntriesBesidesTheFile(), 0);
}

TEST_F(SettingsFault, CopiesStartingAtOnceInAnEmptyFolderAllFindAWholeFile) {
  constexpr int kRounds = 60;
  constexpr int kCopies = 3;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path folder = "round" + std::to_string(round);
    fs::create_directory(folder);
    // The copies wait at a closed pipe's read end, then start together.
    std::array<int, 2> barrier{};
    ASSERT_EQ(::pipe(barrier.data()), 0);
    std::array<std::array<int, 2>, kCopies> reports{};
    std::array<pid_t, kCopies> copies{};
    for (int copy = 0; copy < kCopies; ++copy) {
      ASSERT_EQ(::pipe(reports[copy].data()), 0);
      copies[copy] = fork();
      if (copies[copy] == 0) {
        close(barrier[1]);
        char go = 0;
        (void)!read(barrier[0], &go, 1);
        fs::current_path(folder);
        Session run;
        const std::string report = Outcome(run);
        _exit(write(reports[copy][1], report.data(), report.size()) ==
                      static_cast<ssize_t>(report.size())
                  ? 0
                  : 1);
      }
      close(reports[copy][1]);
    }
    close(barrier[0]);
    close(barrier[1]);
    for (int copy = 0; copy < kCopies; ++copy) {
      std::string report;
      std::array<char, 256> buffer{};
      for (ssize_t got; (got = read(reports[copy][0], buffer.data(), buffer.size())) > 0;) {
        report.append(buffer.data(), static_cast<std::size_t>(got));
      }
      close(reports[copy][0]);
      int status = 0;
      waitpid(copies[copy], &status, 0);
      EXPECT_EQ(report, "messages 0, 4 1 | (4) 4 | Rad Радиан(Rad)")
          << "round " << round << ", copy " << copy;
    }
    EXPECT_EQ(ReadFile(folder / kFile), Records(0.0, 4.0, 1.0)) << "round " << round;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "round " << round;
  }
}

}  // namespace
