// The settings file: three little-endian doubles in the working directory.
// Record 0 is reserved, record 1 holds the number of decimals, record 2 the
// unit of angle. The file is opened and closed inside one operation.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "core/tbase.h"

namespace {

constexpr const char* kFileName = "settings.dat";
constexpr std::string_view kSettingsMessage = "ошибка сохранения настроек";
constexpr std::streamoff kRecordSize = 8;
constexpr int kDecimalsRecord = 1;
constexpr int kUnitRecord = 2;

using Record = std::array<char, kRecordSize>;

// The shifts fix the byte order whatever the machine's own: 4.0 has the bits 0x4010000000000000,
// so bytes 0 to 5 are zero, byte 6 is 0x10 and byte 7 is 0x40.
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
    // Going through unsigned char matters where char is signed: a byte such as 0xF0 would
    // otherwise be sign-extended and set every higher bit as well.
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return std::bit_cast<double>(bits);
}

// Record 2 starts at byte 16. The flush hands the bytes over at once, so a failed seek, write or
// flush shows in the result of this very record.
bool WriteRecord(std::fstream& file, int record, double value) {
  const Record bytes = Encode(value);
  file.seekp(record * kRecordSize);
  file.write(bytes.data(), kRecordSize);
  return static_cast<bool>(file.flush());
}

// A file that ends before the record's eighth byte gives no value. The stream then stays failed,
// so callers stop at the first empty result.
std::optional<double> ReadRecord(std::fstream& file, int record) {
  Record bytes{};
  file.seekg(record * kRecordSize);
  if (!file.read(bytes.data(), kRecordSize)) return std::nullopt;
  return Decode(bytes);
}

// Rounds a stored value to the nearest whole number, halves to even. Values
// that are not finite or do not fit the calculator's 32-bit settings fail.
std::optional<std::int32_t> RoundSetting(double stored) {
  // NaN has to be caught here: it compares false with both limits below and would reach the cast,
  // which is undefined for it.
  if (!std::isfinite(stored)) return std::nullopt;
  const double rounded = std::nearbyint(stored);
  // The check follows the rounding, as rounding can cross the limit: 2147483647.4 becomes
  // 2147483647 and passes, 2147483647.5 becomes 2147483648 and fails.
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

void TBase::LoadSettings() {
  State.SettingsFile = kFileName;
  std::error_code error;
  // A file that cannot be examined counts as existing, so that the truncating branch below runs
  // only when the file is known to be absent.
  const bool exists = std::filesystem::exists(State.SettingsFile, error) || error;
  std::fstream file;

  if (!exists) {
    file.open(State.SettingsFile,
              std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    // The default of 4 decimals reaches State and the window only after its record is written; a
    // failure here leaves both as they were.
    if (!file || !WriteRecord(file, 0, 0.0) || !WriteRecord(file, kDecimalsRecord, 4.0)) {
      return View.ShowMessage(kSettingsMessage);
    }
    State.MathExactness = 4;
    View.CheckMenuItem(Control::MenuIMathExactness4);
    View.SetCaption(Control::LabelMathExactness, "(4)");
    if (!WriteRecord(file, kUnitRecord, 1.0)) return View.ShowMessage(kSettingsMessage);
    State.UnitofAngle = 1;
    View.CheckMenuItem(Control::MenuItemUnitofAngle1);
    View.SetCaption(Control::LabelMenuItemUnitofAngle, "Rad");
    // Closed by hand because the destructor would drop an error; the defaults already applied stay
    // in force.
    file.close();
    if (file.fail()) View.ShowMessage(kSettingsMessage);
    return;
  }

  file.open(State.SettingsFile, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return View.ShowMessage(kSettingsMessage);

  const auto decimalsRecord = ReadRecord(file, kDecimalsRecord);
  if (!decimalsRecord) return View.ShowMessage(kSettingsMessage);
  State.CurrentNumber = *decimalsRecord;
  const auto decimals = RoundSetting(State.CurrentNumber);
  if (!decimals) return View.ShowMessage(kSettingsMessage);
  State.MathExactness = *decimals;
  // A count outside 1 to 10 ends the load here, before the unit is read, so State.UnitofAngle
  // keeps its earlier value.
  if (*decimals < 1 || *decimals > 10) return View.ShowMessage(kSettingsMessage);
  View.CheckMenuItem(DecimalsMenuItem(*decimals));
  View.SetCaption(Control::LabelMathExactness, "(" + std::to_string(*decimals) + ")");

  const auto unitRecord = ReadRecord(file, kUnitRecord);
  if (!unitRecord) return View.ShowMessage(kSettingsMessage);
  State.CurrentNumber = *unitRecord;
  const auto unit = RoundSetting(State.CurrentNumber);
  if (!unit) return View.ShowMessage(kSettingsMessage);
  State.UnitofAngle = *unit;
  switch (*unit) {
    case 1:
      View.CheckMenuItem(Control::MenuItemUnitofAngle1);
      View.SetCaption(Control::LabelMenuItemUnitofAngle, "Rad");
      break;
    case 2:
      View.CheckMenuItem(Control::MenuItemUnitofAngle2);
      View.SetCaption(Control::LabelMenuItemUnitofAngle, "Deg");
      break;
    case 3:
      View.CheckMenuItem(Control::MenuItemUnitofAngle3);
      View.SetCaption(Control::LabelMenuItemUnitofAngle, "Grad");
      break;
    default: break;  // a damaged file: the window keeps its radians look
  }
}

// Rewrites records 1 and 2 in place and leaves record 0 alone. It relies on LoadSettings having
// created the file; without one, only the message appears.
void TBase::SaveSettings() {
  State.SettingsFile = kFileName;
  // Opening for reading and writing never creates the file.
  std::fstream file(State.SettingsFile, std::ios::in | std::ios::out | std::ios::binary);
  if (!file || !WriteRecord(file, kDecimalsRecord, State.MathExactness) ||
      !WriteRecord(file, kUnitRecord, State.UnitofAngle)) {
    return View.ShowMessage(kSettingsMessage);
  }
  file.close();
  if (file.fail()) View.ShowMessage(kSettingsMessage);
}
