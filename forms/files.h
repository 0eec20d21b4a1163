#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file access on the POSIX system calls, and the lock that keeps a second copy of the program
// away from the data folder.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace zok {

// The system calls the file layer makes, the real ones by default. A test puts its own in place to
// make a chosen call fail as a full disk, a damaged disk or a forbidden folder does.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* buffer, std::size_t size);
  virtual ssize_t write(int fd, const void* buffer, std::size_t size);
  virtual int fsync(int fd);
  virtual int fchmod(int fd, mode_t mode);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
  virtual int close(int fd);
};

// The calls in use. Giving null puts the real ones back.
SystemCalls& system_calls();
void set_system_calls(SystemCalls* calls);

// The whole content of a regular file; nothing when it is missing, is not a regular file, or a read
// fails. An interrupted read is taken up again.
std::optional<std::string> read_whole_file(const std::string& path);

// Replaces a file's content so that it holds either its old or its new content, never a part, even
// when the program is killed or the power fails: the bytes go to a temporary file of a unique name,
// created exclusively in the same folder (never through a link), with the mode of the file it
// replaces; the temporary file is flushed to disk and renamed over the target, then the folder is
// flushed too. A target that is a symbolic link is written through to the file it points to.
// Temporary files left by an earlier write that was killed are removed. False on any failure; the
// old file then stays as it was and no temporary file remains.
bool write_file_atomically(const std::string& path, const std::string& bytes);

// An exclusive lock on a folder, held as long as the object lives and let go by the system when the
// program ends in any way.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Another process (or another lock of this one) holds the folder. A folder that cannot be opened
  // or locked at all (missing, or on a file system without locks) is not held by anyone.
  bool held_elsewhere() const { return held_elsewhere_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
};

}  // namespace zok
