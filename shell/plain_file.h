#pragma once

#include <cstdint>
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

// Names in the working folder, looked at, linked and moved through the
// system's own calls: std::filesystem brings the C++ library's streams and
// locales into the Windows program as well, 0.7 MB of its code.

// A name in the folder taken by anything, by a link to something (or to
// nothing, for a link whose end is gone).
bool Taken(const std::string& name);
// Something is there, or nothing can tell whether it is (a folder that may
// not be looked into): only a plain "not there" is false.
bool ThereOrUnknown(const std::string& name);
// A symbolic link the user put in place of a file. Windows' links are left
// as Windows' own file calls see them: as the file they lead to.
bool IsLink(const std::string& name);
// A second name for a file; never replaces what is there.
bool HardLink(const std::string& existing, const std::string& name);
