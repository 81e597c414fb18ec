// The settings file: three little-endian doubles in the working directory.
// Record 0 is reserved, record 1 holds the number of decimals, record 2 the
// unit of angle. The file is opened and closed inside one operation, through
// the C library's files: a C++ file stream would set up the C++ locales at
// start, a few hundred kilobytes of the program's memory for eight bytes.
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/tbase.h"
#include "functions/angle_units.h"

namespace {

constexpr const char* kFileName = "settings.dat";
constexpr std::string_view kSettingsMessage = "ошибка сохранения настроек";
constexpr long kRecordSize = 8;
constexpr int kDefaultDecimals = 4;
constexpr int kReservedRecord = 0;
constexpr int kDecimalsRecord = 1;
constexpr int kUnitRecord = 2;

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

// An open file, closed when it goes out of scope; Close reports whether all
// that was written reached the file.
class File {
 public:
  // MODE as fopen's: "rb" reads and "r+b" also writes an existing file, "w+b"
  // creates or empties one.
  File(const std::filesystem::path& path, const char* mode)
      : file_(std::fopen(path.string().c_str(), mode)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  explicit operator bool() const { return file_ != nullptr; }
  std::FILE* get() const { return file_; }
  bool Close() {
    if (file_ == nullptr) return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE* file_;
};

bool WriteRecord(File& file, int record, double value) {
  const Record bytes = Encode(value);
  return std::fseek(file.get(), record * kRecordSize, SEEK_SET) == 0 &&
         std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fflush(file.get()) == 0;
}

std::optional<double> ReadRecord(File& file, int record) {
  Record bytes{};
  if (std::fseek(file.get(), record * kRecordSize, SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    return std::nullopt;
  }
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

// A name beside the settings file that no other start is using.
std::filesystem::path DraftName() {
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
  std::error_code error;
  // A file that cannot even be looked at is not created over: reading it
  // reports the failure.
  const bool exists = std::filesystem::exists(State.SettingsFile, error) || error;
  if (exists) {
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
  namespace fs = std::filesystem;
  std::error_code ignored;
  const bool throughLink = fs::is_symlink(State.SettingsFile, ignored);
  const fs::path written = throughLink ? fs::path(State.SettingsFile) : DraftName();

  File file(written, "w+b");
  const auto fail = [&] {
    file.Close();
    if (!throughLink) fs::remove(written, ignored);
    UseDefaultSettings();
    View.ShowMessage(kSettingsMessage);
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

  std::error_code linkError;
  fs::create_hard_link(written, State.SettingsFile, linkError);
  if (!linkError) {
    fs::remove(written, ignored);
    return;
  }
  if (fs::exists(fs::symlink_status(State.SettingsFile, ignored))) {
    fs::remove(written, ignored);
    return ReadSettings();
  }
  // A file system without hard links: the draft itself is moved into place.
  std::error_code moveError;
  fs::rename(written, State.SettingsFile, moveError);
  if (moveError) {
    fs::remove(written, ignored);
    View.ShowMessage(kSettingsMessage);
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
void TBase::ReadSettings() {
  UseDefaultSettings();
  File file(State.SettingsFile, "rb");
  if (!file) return View.ShowMessage(kSettingsMessage);
  // The raw record passes through CurrentNumber, as every number read does.
  const auto readSetting = [&](int record) -> std::optional<std::int32_t> {
    const auto stored = ReadRecord(file, record);
    if (!stored) return std::nullopt;
    State.CurrentNumber = *stored;
    return RoundSetting(State.CurrentNumber);
  };

  const auto decimals = readSetting(kDecimalsRecord);
  if (!decimals || *decimals < 1 || *decimals > 10) return View.ShowMessage(kSettingsMessage);
  State.MathExactness = *decimals;
  ShowDecimals(*decimals);

  const auto unit = readSetting(kUnitRecord);
  if (!unit) return View.ShowMessage(kSettingsMessage);
  // A unit outside 1 to 3 from a damaged file is kept, and reads as
  // radians: the window keeps the radians look.
  State.UnitofAngle = *unit;
  ShowUnitofAngle(*unit);
}

void TBase::SaveSettings() {
  State.SettingsFile = kFileName;
  // Opening for reading and writing never creates the file.
  File file(State.SettingsFile, "r+b");
  if (!file || !WriteRecord(file, kDecimalsRecord, State.MathExactness) ||
      !WriteRecord(file, kUnitRecord, State.UnitofAngle)) {
    return View.ShowMessage(kSettingsMessage);
  }
  if (!file.Close()) View.ShowMessage(kSettingsMessage);
}
