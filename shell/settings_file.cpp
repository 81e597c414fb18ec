// The settings file: three little-endian doubles in the working directory.
// Record 0 is reserved, record 1 holds the number of decimals, record 2 the
// unit of angle. The file is opened and closed inside one operation, as a
// plain file only; it and its name are reached through the system's own calls
// (shell/plain_file.h).
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/error_messages.h"
#include "core/tbase.h"
#include "functions/angle_units.h"
#include "shell/plain_file.h"

namespace {

constexpr const char* kFileName = "settings.dat";
constexpr long kRecordSize = 8;
constexpr int kDefaultDecimals = 4;
constexpr int kReservedRecord = 0;
constexpr int kDecimalsRecord = 1;
constexpr int kUnitRecord = 2;
constexpr int kFewestDecimals = 1;
constexpr int kMostDecimals = 10;

using Record = std::array<char, kRecordSize>;

Record Encode(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  Record bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  return bytes;
}

double Decode(const Record& bytes) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return std::bit_cast<double>(bits);
}

bool WriteRecord(const PlainFile& file, int record, double value) {
  const Record bytes = Encode(value);
  return file.WriteAt(static_cast<std::uint64_t>(record) * kRecordSize, bytes);
}

std::optional<double> ReadRecord(const PlainFile& file, int record) {
  Record bytes{};
  if (!file.ReadAt(static_cast<std::uint64_t>(record) * kRecordSize, bytes)) return std::nullopt;
  return Decode(bytes);
}

// Rounds a stored value to the nearest whole number, halves to even. Values
// that are not finite or do not fit the calculator's 32-bit settings fail.
std::optional<std::int32_t> RoundSetting(double stored) {
  if (!std::isfinite(stored)) return std::nullopt;
  const double rounded = std::nearbyint(stored);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

// The setting a record validly holds: its stored value rounded, and for the
// number of decimals one of the menu's 1 to 10. Any other whole unit of angle
// is kept, and reads as radians.
std::optional<std::int32_t> StoredSetting(int record, double stored) {
  const auto setting = RoundSetting(stored);
  if (record == kDecimalsRecord && setting &&
      (*setting < kFewestDecimals || *setting > kMostDecimals)) {
    return std::nullopt;
  }
  return setting;
}

int RecordOf(TBase::Setting setting) {
  return setting == TBase::Setting::Decimals ? kDecimalsRecord : kUnitRecord;
}

// A name beside the settings file that no other start is using.
std::string DraftName() {
  std::uint64_t bits =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device entropy;
    bits ^= (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  } catch (const std::exception&) {
    // The clock alone still tells apart starts that are not simultaneous.
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
  return std::string(kFileName) + "." + hex + ".new";
}

}  // namespace

void TBase::LoadSettings() {
  State.SettingsFile = kFileName;
  // A file that cannot even be looked at is not created over: reading it
  // reports the failure.
  if (ThereOrUnknown(State.SettingsFile)) {
    ReadSettings();
  } else {
    CreateSettings();
  }
}

// The file appears whole or not at all: its records go into a draft beside
// it, which is then linked into place. A link never replaces a file, so when
// another copy of the calculator created the file meanwhile, that file stays
// and is read as it is. A link the user made in place of the file is created
// through, in place.
void TBase::CreateSettings() {
  const bool throughLink = IsLink(State.SettingsFile);
  const std::string written = throughLink ? State.SettingsFile : DraftName();

  PlainFile file(written, PlainFile::Access::Create);
  const auto fail = [&] {
    file.Close();
    if (!throughLink) std::remove(written.c_str());
    UseDefaultSettings();
    View.ShowMessage(kSettingsFailureMessage);
  };
  if (!file || !WriteRecord(file, kReservedRecord, 0.0) ||
      !WriteRecord(file, kDecimalsRecord, kDefaultDecimals)) {
    return fail();
  }
  State.MathExactness = kDefaultDecimals;
  ShowDecimals(kDefaultDecimals);
  if (!WriteRecord(file, kUnitRecord, kUnitRadians)) return fail();
  State.UnitofAngle = kUnitRadians;
  ShowUnitofAngle(kUnitRadians);
  if (!file.Close()) return fail();
  if (throughLink) return;

  if (HardLink(written, State.SettingsFile)) {
    std::remove(written.c_str());
    return;
  }
  if (Taken(State.SettingsFile)) {
    std::remove(written.c_str());
    return ReadSettings();
  }
  // A file system without hard links: the draft itself is moved into place.
  if (std::rename(written.c_str(), State.SettingsFile.c_str()) != 0) {
    std::remove(written.c_str());
    View.ShowMessage(kSettingsFailureMessage);
  }
}

// A load that fails part-way leaves a calculator that works: whatever the
// file does not validly give is the default, and the menus show it.
void TBase::UseDefaultSettings() {
  State.MathExactness = kDefaultDecimals;
  ShowDecimals(kDefaultDecimals);
  State.UnitofAngle = kUnitRadians;
  ShowUnitofAngle(kUnitRadians);
}

// Reading only: a read-only file loads, and the file is never changed here.
// Each record that holds a setting is applied, whatever the other holds: a
// damaged number of decimals does not cost a valid unit of angle. One
// message says that something was not read.
void TBase::ReadSettings() {
  UseDefaultSettings();
  const PlainFile file(State.SettingsFile, PlainFile::Access::Read);
  if (!file) return View.ShowMessage(kSettingsFailureMessage);
  // The raw record passes through CurrentNumber, as every number read does.
  const auto readSetting = [&](int record) -> std::optional<std::int32_t> {
    const auto stored = ReadRecord(file, record);
    if (!stored) return std::nullopt;
    State.CurrentNumber = *stored;
    return StoredSetting(record, State.CurrentNumber);
  };

  const auto decimals = readSetting(kDecimalsRecord);
  if (decimals) {
    State.MathExactness = *decimals;
    ShowDecimals(*decimals);
  }
  const auto unit = readSetting(kUnitRecord);
  if (unit) {
    // A unit outside 1 to 3 from a damaged file is kept, and reads as
    // radians: the window keeps the radians look.
    State.UnitofAngle = *unit;
    ShowUnitofAngle(*unit);
  }
  if (!decimals || !unit) View.ShowMessage(kSettingsFailureMessage);
}

// Only the record of the setting just chosen is rewritten, in place: another
// copy of the calculator may have chosen the other setting meanwhile, and its
// choice stays. A record of the other setting that the file lacks, or that
// holds no setting, is written too, with what this copy shows, so that the
// file reads whole at the next start.
void TBase::SaveSettings(Setting chosen) {
  State.SettingsFile = kFileName;
  const auto valueOf = [&](Setting setting) -> double {
    return setting == Setting::Decimals ? State.MathExactness : State.UnitofAngle;
  };
  // Opening for reading and writing never creates the file.
  PlainFile file(State.SettingsFile, PlainFile::Access::ReadWrite);
  bool saved = file && WriteRecord(file, RecordOf(chosen), valueOf(chosen));
  const Setting other = chosen == Setting::Decimals ? Setting::UnitofAngle : Setting::Decimals;
  if (saved) {
    const auto stored = ReadRecord(file, RecordOf(other));
    if (!stored || !StoredSetting(RecordOf(other), *stored)) {
      saved = WriteRecord(file, RecordOf(other), valueOf(other));
    }
  }
  if (!saved || !file.Close()) View.ShowMessage(kSettingsFailureMessage);
}
