/*
 * Checks how the calculator loads settings.dat at start-up and rewrites it when a menu choice
 * changes the decimals or the angle unit. The file is three 8-byte doubles in a row: a reserved
 * value, the decimals and the unit. A typical test writes the file as bytes, starts a calculator,
 * which loads it, and then compares the messages, the state, the look of the window and the bytes
 * left on disk. The file is reached by a relative name, so calculators started in one test share
 * it, and prepared contents must be written before Start().
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/tbase.h"
#include "tests/support/recorded_calculator.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/settings_bytes.h"

namespace {

namespace fs = std::filesystem;

using Bytes = SettingsBytes;

// One line stands for a whole failed load: a file with both records bad is still expected to show
// it once.
const std::string kFailed = "message: ошибка сохранения настроек\n";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Takes its argument by value, so the caller's bytes stay whole and one valid file can be cut at
// several sizes. A cut at 15 leaves the first record and 7 bytes of the second.
Bytes Truncated(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Each test runs in a fresh folder of its own, which is the working directory
// of the calculator while the test runs.
class SettingsFileTest : public testing::Test {
 protected:
  static void WriteFile(const Bytes& bytes) { WriteBytes("settings.dat", bytes); }
  static Bytes ReadFile() { return ReadBytes("settings.dat"); }

  // A calculator started in the folder; what the start-up showed is in TakeOut().
  struct Started : RecordedCalculator {
    // Loading happens inside FormCreate, so constructing this type is the whole start-up, and a
    // file written afterwards is not part of that load.
    Started() { base.FormCreate(); }
  };

  std::unique_ptr<Started> Start() { return std::make_unique<Started>(); }

  // Built before the test body and destroyed after it, so calculators local to the body are gone
  // before the folder is.
  ScratchFolder folder_;
};

TEST_F(SettingsFileTest, AMissingFileIsCreatedWithTheDefaults) {
  auto calculator = Start();
  // A missing file is no failure: the start creates it without a message.
  EXPECT_EQ(calculator->TakeOut(), "");
  EXPECT_EQ(ReadFile(), SettingsRecords({0.0, 4.0, 1.0}));
  // The same contents spelled out byte by byte, so the layout is pinned apart from the
  // SettingsRecords helper. 4.0 is 0x4010000000000000 with the lowest byte first, which puts 0x10
  // and 0x40 at bytes 14 and 15; 1.0 ends the file with 0xF0 and 0x3F.
  EXPECT_EQ(ReadFile(), (Bytes{0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0,    0,
                               0, 0, 0x10, 0x40, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(calculator->base.State.MathExactness, 4);
  EXPECT_EQ(calculator->base.State.UnitofAngle, 1);
  EXPECT_EQ(calculator->view.DecimalsLook(), "(4) 4");
  EXPECT_EQ(calculator->view.UnitLook(), "Rad Радиан(Rad)");
}

// The failed flag is separate from the values because a load can report failure and still apply
// one good record.
struct LoadCase {
  const char* what;
  Bytes file;
  bool failed;
  int decimals;
  int unit;
  const char* decimalsLook;
  const char* unitLook;
};

TEST_F(SettingsFileTest, LoadAppliesWhatTheFileValidlyGivesAndTheDefaultsForTheRest) {
  const Bytes valid = SettingsRecords({0, 4, 1});
  // Values are rounded first and tested for range afterwards: 0.4 becomes 0 and is refused, while
  // 2147483647.4 becomes 2147483647 and still fits 32 bits. 4294967300 is 2^32 + 4, so cutting it
  // to 32 bits would give a valid 4 and hide the bad record; the expected message rules that out.
  const LoadCase cases[] = {
      {"valid", valid, false, 4, 1, "(4) 4", "Rad Радиан(Rad)"},
      {"degrees", SettingsRecords({0, 10, 2}), false, 10, 2, "(10) 10", "Deg Градус(Deg)"},
      {"grads", SettingsRecords({0, 1, 3}), false, 1, 3, "(1) 1", "Grad Грады(Grad)"},
      // Halves go to the even neighbour.
      {"2.5 decimals", SettingsRecords({0, 2.5, 1}), false, 2, 1, "(2) 2", "Rad Радиан(Rad)"},
      {"3.5 decimals", SettingsRecords({0, 3.5, 1}), false, 4, 1, "(4) 4", "Rad Радиан(Rad)"},
      {"6.7 decimals", SettingsRecords({0, 6.7, 1}), false, 7, 1, "(7) 7", "Rad Радиан(Rad)"},
      {"unit 2.5", SettingsRecords({0, 4, 2.5}), false, 4, 2, "(4) 4", "Deg Градус(Deg)"},
      // An unknown unit is kept silently; the window keeps its radians look.
      {"unit 4", SettingsRecords({0, 4, 4}), false, 4, 4, "(4) 4", "Rad Радиан(Rad)"},
      {"unit -7", SettingsRecords({0, 4, -7}), false, 4, -7, "(4) 4", "Rad Радиан(Rad)"},
      // Too short for the decimals: the defaults stay in force, and show.
      {"0 bytes", {}, true, 4, 1, "(4) 4", "Rad Радиан(Rad)"},
      {"8 bytes", Truncated(valid, 8), true, 4, 1, "(4) 4", "Rad Радиан(Rad)"},
      {"15 bytes", Truncated(valid, 15), true, 4, 1, "(4) 4", "Rad Радиан(Rad)"},
      // Too short for the unit: the decimals are applied, the unit is radians.
      {"16 bytes", Truncated(SettingsRecords({0, 6, 3}), 16), true, 6, 1, "(6) 6",
       "Rad Радиан(Rad)"},
      {"23 bytes", Truncated(SettingsRecords({0, 6, 3}), 23), true, 6, 1, "(6) 6",
       "Rad Радиан(Rad)"},
      // Decimals out of 1 to 10 are refused, and stay the default; the unit
      // after them is read all the same.
      {"0 decimals", SettingsRecords({0, 0, 2}), true, 4, 2, "(4) 4", "Deg Градус(Deg)"},
      {"11 decimals", SettingsRecords({0, 11, 2}), true, 4, 2, "(4) 4", "Deg Градус(Deg)"},
      {"0.4 decimals", SettingsRecords({0, 0.4, 3}), true, 4, 3, "(4) 4", "Grad Грады(Grad)"},
      // Records that hold no whole number of the calculator's range.
      {"NaN decimals", SettingsRecords({0, kNaN, 2}), true, 4, 2, "(4) 4", "Deg Градус(Deg)"},
      {"infinite decimals", SettingsRecords({0, kInfinity, 2}), true, 4, 2, "(4) 4",
       "Deg Градус(Deg)"},
      {"NaN decimals and unit", SettingsRecords({0, kNaN, kNaN}), true, 4, 1, "(4) 4",
       "Rad Радиан(Rad)"},
      {"NaN unit", SettingsRecords({0, 5, kNaN}), true, 5, 1, "(5) 5", "Rad Радиан(Rad)"},
      {"infinite unit", SettingsRecords({0, 5, -kInfinity}), true, 5, 1, "(5) 5",
       "Rad Радиан(Rad)"},
      {"decimals past 32 bits", SettingsRecords({0, 4294967300.0, 2}), true, 4, 2, "(4) 4",
       "Deg Градус(Deg)"},
      {"decimals past 64 bits", SettingsRecords({0, 1e300, 2}), true, 4, 2, "(4) 4",
       "Deg Градус(Deg)"},
      {"unit past 32 bits", SettingsRecords({0, 5, -3e9}), true, 5, 1, "(5) 5", "Rad Радиан(Rad)"},
      {"unit at the 32-bit edge", SettingsRecords({0, 5, 2147483647.4}), false, 5, 2147483647,
       "(5) 5", "Rad Радиан(Rad)"},
  };
  for (const LoadCase& c : cases) {
    // The cases share the same check lines, so the trace is what tells which one failed.
    SCOPED_TRACE(c.what);
    WriteFile(c.file);
    auto calculator = Start();
    EXPECT_EQ(calculator->TakeOut(), c.failed ? kFailed : "");
    EXPECT_EQ(calculator->base.State.MathExactness, c.decimals);
    EXPECT_EQ(calculator->base.State.UnitofAngle, c.unit);
    EXPECT_EQ(calculator->view.DecimalsLook(), c.decimalsLook);
    EXPECT_EQ(calculator->view.UnitLook(), c.unitLook);
    // The load never writes the file.
    EXPECT_EQ(ReadFile(), c.file);
  }
}

// A folder of that name exists but cannot be opened as a file, so neither loading nor creating can
// succeed.
TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileFailsTheLoadAndEverySave) {
  fs::create_directory("settings.dat");
  auto calculator = Start();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  EXPECT_EQ(calculator->base.State.MathExactness, 4);
  EXPECT_EQ(calculator->base.State.UnitofAngle, 1);
  EXPECT_EQ(calculator->view.DecimalsLook(), "(4) 4");
  EXPECT_EQ(calculator->view.UnitLook(), "Rad Радиан(Rad)");

  calculator->base.MenuItemUnitofAngle3Click();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  // The choice takes effect in the state and the window even though saving it failed.
  EXPECT_EQ(calculator->base.State.UnitofAngle, 3);
  EXPECT_EQ(calculator->view.UnitLook(), "Grad Грады(Grad)");
  EXPECT_TRUE(fs::is_directory("settings.dat"));
}

TEST_F(SettingsFileTest, AFileThatCannotBeCreatedFailsTheLoad) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows removes no folder that is a working directory";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "Windows removes no folder that is a working directory";
#endif
  // The working directory is gone: not even root can create a file in it.
  fs::remove(folder_.Path());
  // The removal has to come before this start: fs::remove deletes a folder only when it is empty,
  // and a start in a working folder would have put settings.dat there.
  auto calculator = Start();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  EXPECT_EQ(calculator->base.State.MathExactness, 4);
  EXPECT_EQ(calculator->base.State.UnitofAngle, 1);
  EXPECT_EQ(calculator->view.DecimalsLook(), "(4) 4");
  EXPECT_EQ(calculator->view.UnitLook(), "Rad Радиан(Rad)");
}

TEST_F(SettingsFileTest, AReadOnlyFileLoadsAndEachSaveReportsItsFailure) {
  WriteFile(SettingsRecords({0, 6, 2}));
  fs::permissions("settings.dat", fs::perms::owner_read);
  auto calculator = Start();
  EXPECT_EQ(calculator->TakeOut(), "");
  EXPECT_EQ(calculator->base.State.MathExactness, 6);
  EXPECT_EQ(calculator->base.State.UnitofAngle, 2);
  EXPECT_EQ(calculator->view.DecimalsLook(), "(6) 6");
  EXPECT_EQ(calculator->view.UnitLook(), "Deg Градус(Deg)");
  // Probes for real write access, since some users are not bound by the permission bits. Opening
  // with both in and out neither creates nor truncates the file, so the probe leaves its contents
  // alone. The load checks above have already run when the test is skipped here.
  if (std::fstream("settings.dat", std::ios::in | std::ios::out | std::ios::binary)) {
    GTEST_SKIP() << "this user may write a read-only file (root, or wine run by root)";
  }
  calculator->base.MenuIMathExactness2Click();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  calculator->base.MenuItemUnitofAngle3Click();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  EXPECT_EQ(calculator->view.DecimalsLook(), "(2) 2");
  // Neither failed save changed a byte, though the window already shows 2 decimals.
  EXPECT_EQ(ReadFile(), SettingsRecords({0, 6, 2}));
}

TEST_F(SettingsFileTest, MenusRewriteOnlyTheirTwoRecords) {
  // The non-zero reserved value shows up any save that resets the first record instead of leaving
  // it.
  WriteFile(SettingsRecords({-123.25, 7, 1}));
  auto calculator = Start();
  ASSERT_EQ(calculator->TakeOut(), "");

  calculator->base.MenuItemUnitofAngle2Click();
  EXPECT_EQ(calculator->TakeOut(), "");
  EXPECT_EQ(calculator->base.State.UnitofAngle, 2);
  EXPECT_EQ(calculator->view.UnitLook(), "Deg Градус(Deg)");
  EXPECT_EQ(ReadFile(), SettingsRecords({-123.25, 7, 2}));

  calculator->base.MenuItemUnitofAngle3Click();
  EXPECT_EQ(calculator->view.UnitLook(), "Grad Грады(Grad)");
  EXPECT_EQ(ReadFile(), SettingsRecords({-123.25, 7, 3}));

  calculator->base.MenuIMathExactness10Click();
  calculator->base.MenuItemUnitofAngle1Click();
  EXPECT_EQ(calculator->TakeOut(), "");
  EXPECT_EQ(calculator->view.UnitLook(), "Rad Радиан(Rad)");
  EXPECT_EQ(ReadFile(), SettingsRecords({-123.25, 10, 1}));

  // Choosing the unit already chosen writes it again.
  WriteFile(SettingsRecords({-123.25, 10, 9}));
  // The calculator already holds unit 1 while the file was changed to 9 behind its back. A save
  // skipped because nothing changed would leave the 9.
  calculator->base.MenuItemUnitofAngle1Click();
  EXPECT_EQ(ReadFile(), SettingsRecords({-123.25, 10, 1}));

  // The display keeps its value; no history line is written.
  EXPECT_EQ(calculator->view.EditText(Control::EditIndication), "0");
  EXPECT_EQ(calculator->view.HistoryLength(), 2u);
}

// Copy A starts, copy B chooses 7 decimals, then A chooses degrees: each
// save writes only its own setting, so both choices stay.
TEST_F(SettingsFileTest, TwoCopiesKeepEachSettingAsItsLastChoiceLeftIt) {
  auto first = Start();
  // Both copies are running before either choice, so each holds 4 decimals and radians from its
  // own load.
  auto second = Start();
  second->base.MenuIMathExactness7Click();
  first->base.MenuItemUnitofAngle2Click();
  // The first copy still holds 4 decimals here; writing its whole state would have undone the 7.
  EXPECT_EQ(ReadFile(), SettingsRecords({0, 7, 2}));
  first->base.MenuIMathExactness3Click();
  second->base.MenuItemUnitofAngle3Click();
  EXPECT_EQ(ReadFile(), SettingsRecords({0, 3, 3}));
  EXPECT_EQ(first->TakeOut() + second->TakeOut(), "");

  auto next = Start();
  EXPECT_EQ(next->TakeOut(), "");
  EXPECT_EQ(next->view.DecimalsLook(), "(3) 3");
  EXPECT_EQ(next->view.UnitLook(), "Grad Грады(Grad)");
}

// The choice is a pointer to a menu handler of TBase, so one loop can drive different menus; saved
// is the complete file expected after it.
struct SaveCase {
  const char* what;
  Bytes file;
  bool loadFailed;
  void (TBase::*choice)();
  Bytes saved;
};

// A save leaves a valid record of the other setting as it is; where the file
// lacks it or holds no setting there, it writes what this copy shows, so that
// the file is whole and valid for the next start.
TEST_F(SettingsFileTest, ASaveKeepsTheOtherValidRecordAndMendsAMissingOrDamagedOne) {
  // With 11 decimals and degrees in the file, choosing 5 decimals keeps the degrees, but choosing
  // grads replaces the 11 by the 4 in force. At 20 bytes the unit is cut in half, so radians, the
  // unit in force, is written. The reserved record survives when present, as the 9 does, and
  // becomes 0 in an empty file.
  const SaveCase cases[] = {
      {"11 decimals, degrees", SettingsRecords({-1.5, 11, 2}), true,
       &TBase::MenuIMathExactness5Click, SettingsRecords({-1.5, 5, 2})},
      {"11 decimals, degrees; grads chosen", SettingsRecords({-1.5, 11, 2}), true,
       &TBase::MenuItemUnitofAngle3Click, SettingsRecords({-1.5, 4, 3})},
      {"NaN unit", SettingsRecords({0, 6, kNaN}), true, &TBase::MenuIMathExactness8Click,
       SettingsRecords({0, 8, 1})},
      {"an unknown unit is a setting", SettingsRecords({0, 6, 4}), false,
       &TBase::MenuIMathExactness8Click, SettingsRecords({0, 8, 4})},
      {"16 bytes", Truncated(SettingsRecords({0, 6}), 16), true, &TBase::MenuItemUnitofAngle3Click,
       SettingsRecords({0, 6, 3})},
      {"20 bytes", Truncated(SettingsRecords({0, 6, 2}), 20), true,
       &TBase::MenuIMathExactness2Click, SettingsRecords({0, 2, 1})},
      {"the reserved record alone", SettingsRecords({9}), true, &TBase::MenuItemUnitofAngle2Click,
       SettingsRecords({9, 4, 2})},
      {"empty", {}, true, &TBase::MenuIMathExactness9Click, SettingsRecords({0, 9, 1})},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.file);
    auto calculator = Start();
    // Taking the load message here leaves just the save's own output for the check after the
    // choice.
    EXPECT_EQ(calculator->TakeOut(), c.loadFailed ? kFailed : "");
    (calculator->base.*c.choice)();
    EXPECT_EQ(calculator->TakeOut(), "");
    EXPECT_EQ(ReadFile(), c.saved);
  }
}

TEST_F(SettingsFileTest, AFileDeletedWhileRunningIsReportedAndCreatedAfreshAtTheNextStart) {
  auto calculator = Start();
  fs::remove("settings.dat");

  calculator->base.MenuItemUnitofAngle2Click();
  // A save needs an existing file; creating one belongs to the start-up.
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  calculator->base.MenuIMathExactness7Click();
  EXPECT_EQ(calculator->TakeOut(), kFailed);
  // The choices still hold for this run, and the file is not re-created.
  EXPECT_EQ(calculator->base.State.UnitofAngle, 2);
  EXPECT_EQ(calculator->base.State.MathExactness, 7);
  EXPECT_EQ(calculator->view.UnitLook(), "Deg Градус(Deg)");
  EXPECT_EQ(calculator->view.DecimalsLook(), "(7) 7");
  EXPECT_FALSE(fs::exists("settings.dat"));

  auto next = Start();
  EXPECT_EQ(next->TakeOut(), "");
  // The unsaved 7 decimals and degrees are lost with the run: the new start finds no file and
  // writes the defaults.
  EXPECT_EQ(next->base.State.MathExactness, 4);
  EXPECT_EQ(next->base.State.UnitofAngle, 1);
  EXPECT_EQ(ReadFile(), SettingsRecords({0, 4, 1}));
}

TEST_F(SettingsFileTest, TheChosenUnitConvertsAfterTheNextStart) {
  // This calculator is destroyed at the end of the statement, so the unit can reach the next one
  // only through the file.
  Start()->base.MenuItemUnitofAngle2Click();
  auto calculator = Start();
  calculator->view.TypeInto(Control::EditIndication, "180");
  calculator->base.BitBtnCosClick();
  // The click first converts 180 degrees to 3.1416 radians, with its own history line, and then
  // takes the cosine, -1. In radians mode there would be no degrees to convert.
  EXPECT_EQ(calculator->TakeOut(),
            "history: 180.0000 градусов =3.1416 радиан\n"
            "history: косинус 3.1416 радиан = -1.0000\n");
}

}  // namespace
