#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A file on a disk, opened through the system's own calls, and nothing else:
// a name that is, or links to, a pipe, a device or a socket is not opened
// (reading a pipe would wait for a writer forever, a device would swallow
// what is written), and opening never waits. Closed when it goes out of
// scope.
class PlainFile {
 public:
  enum class Access {
    Read,       // an existing file, for reading
    ReadWrite,  // an existing file, kept as it is, for reading and writing
    Create,     // a new or emptied file, for reading and writing
  };

  PlainFile(const std::string& name, Access access);
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;
  ~PlainFile() { Close(); }

  explicit operator bool() const;
  std::optional<std::uint64_t> Size() const;
  // Reads or writes all of bytes at offset, or fails.
  bool ReadAt(std::uint64_t offset, std::span<char> bytes) const;
  bool WriteAt(std::uint64_t offset, std::span<const char> bytes) const;
  // Whether everything written reached the file.
  bool Close();

 private:
#ifdef _WIN32
  void* handle_;
#else
  int descriptor_;
#endif
};
