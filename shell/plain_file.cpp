#include "shell/plain_file.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::numeric_limits' min and max, not the macros
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

#ifdef _WIN32

namespace {

HANDLE Handle(void* handle) { return static_cast<HANDLE>(handle); }

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

}  // namespace

PlainFile::PlainFile(const std::string& name, Access access) : handle_(INVALID_HANDLE_VALUE) {
  const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = access == Access::Create ? CREATE_ALWAYS : OPEN_EXISTING;
  // Shared as the C library shares its files: another copy of the calculator
  // may read and write the file meanwhile.
  const HANDLE handle = CreateFileA(name.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  // A link may lead to a pipe or a device: only a file on a disk is kept.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return;
  }
  handle_ = handle;
}

PlainFile::operator bool() const { return Handle(handle_) != INVALID_HANDLE_VALUE; }

bool PlainFile::ReadAt(std::uint64_t offset, std::span<char> bytes) const {
  OVERLAPPED at = At(offset);
  DWORD done = 0;
  return ReadFile(Handle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &done, &at) &&
         done == bytes.size();
}

bool PlainFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) const {
  OVERLAPPED at = At(offset);
  DWORD done = 0;
  return WriteFile(Handle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &done, &at) &&
         done == bytes.size();
}

bool PlainFile::Close() {
  if (!*this) return false;
  const bool closed = CloseHandle(Handle(handle_)) != 0;
  handle_ = INVALID_HANDLE_VALUE;
  return closed;
}

#else

PlainFile::PlainFile(const std::string& name, Access access) : descriptor_(-1) {
  // What the name leads to is looked at before it is opened, so that a device
  // is not even opened; after opening, the file itself is looked at, in case
  // the name was changed in between.
  struct stat info {};
  if (stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return;
  int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  switch (access) {
    case Access::Read: flags |= O_RDONLY; break;
    case Access::ReadWrite: flags |= O_RDWR; break;
    case Access::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
  }
  const int descriptor = open(name.c_str(), flags, 0666);
  if (descriptor < 0) return;
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

PlainFile::operator bool() const { return descriptor_ >= 0; }

bool PlainFile::ReadAt(std::uint64_t offset, std::span<char> bytes) const {
  while (!bytes.empty()) {
    const ssize_t done = pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;  // an error, or the end of the file
    bytes = bytes.subspan(static_cast<std::size_t>(done));
    offset += static_cast<std::uint64_t>(done);
  }
  return true;
}

bool PlainFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) const {
  while (!bytes.empty()) {
    const ssize_t done =
        pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(done));
    offset += static_cast<std::uint64_t>(done);
  }
  return true;
}

bool PlainFile::Close() {
  if (descriptor_ < 0) return false;
  const bool closed = close(descriptor_) == 0;
  descriptor_ = -1;
  return closed;
}

#endif

bool Taken(const std::string& name) {
#ifdef _WIN32
  return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
  struct stat info {};
  return lstat(name.c_str(), &info) == 0;
#endif
}

bool ThereOrUnknown(const std::string& name) {
#ifdef _WIN32
  if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
#else
  struct stat info {};
  return stat(name.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
#endif
}

bool IsLink(const std::string& name) {
#ifdef _WIN32
  (void)name;
  return false;
#else
  struct stat info {};
  return lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
#endif
}

bool HardLink(const std::string& existing, const std::string& name) {
#ifdef _WIN32
  return CreateHardLinkA(name.c_str(), existing.c_str(), nullptr) != 0;
#else
  return link(existing.c_str(), name.c_str()) == 0;
#endif
}
