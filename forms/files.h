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

// The file a path names once its symbolic links are followed (a missing target included). A link is
// followed only when it and the folder that holds it belong to the user, as the system's own rule for
// shared folders does: a link another user planted is never followed (nothing, errno EACCES), nor a
// loop of links (ELOOP).
std::optional<std::string> followed_path(std::string path);

// The whole content of a regular file; nothing when it is missing, is not a regular file (EISDIR for
// a folder, ENOTSUP for a FIFO, a device or a socket, which are never waited on), is a link that may
// not be followed, or a read fails; errno then says why. An interrupted read is taken up again.
std::optional<std::string> read_whole_file(const std::string& path);

// Replaces a file's content so that it holds either its old or its new content, never a part, even
// when the program is killed or the power fails: the bytes go to a temporary file of a unique name,
// created exclusively in the same folder (never through a link), with the mode of the file it
// replaces; the temporary file is flushed to disk and renamed over the target, then the folder is
// flushed too. A target that is a symbolic link is written through to the file it points to.
// Temporary files left by an earlier write that was killed are removed. A link that may not be
// followed (see followed_path) is not written through. False on any failure, errno saying why; the
// old file then stays as it was and no temporary file remains.
bool write_file_atomically(const std::string& path, const std::string& bytes);

// The folder to lock for the data file a path names: the folder of the file it is written to once
// its links are followed (two folders whose files link to one file share it), or the path's own
// folder when a link may not be followed.
std::string folder_to_lock(const std::string& path);

// An exclusive lock on a folder, held as long as the object lives and let go by the system when the
// program ends in any way.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Another process (or another lock of this one) holds the folder, or the lock cannot be taken (a
  // folder the user may write but not read): either way this copy must keep out. A missing folder,
  // or one on a file system without locks, is not held by anyone.
  bool held_elsewhere() const { return held_elsewhere_; }
  // Why the lock could not be taken (errno); 0 when another copy holds it.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
  int error_ = 0;
};

}  // namespace zok
