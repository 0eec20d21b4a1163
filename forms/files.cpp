// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

namespace zok {

int SystemCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SystemCalls::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t SystemCalls::write(int fd, const void* buffer, std::size_t size) { return ::write(fd, buffer, size); }
int SystemCalls::fsync(int fd) { return ::fsync(fd); }
int SystemCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SystemCalls::rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemCalls::unlink(const char* path) { return ::unlink(path); }
int SystemCalls::close(int fd) { return ::close(fd); }

namespace {

SystemCalls real_calls;
SystemCalls* calls_in_use = &real_calls;

// A call that the system may interrupt before it did anything is made again.
template <class Call>
auto again_if_interrupted(const Call& call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

std::string folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link may be followed when it and the folder that holds it belong to the user: another user who
// may write in a shared folder could plant one there to aim the program at a file of the user's.
bool link_may_be_followed(const std::string& link, const struct stat& st) {
  struct stat folder;
  return st.st_uid == ::geteuid() && ::stat(folder_of(link).c_str(), &folder) == 0 && folder.st_uid == ::geteuid();
}

}  // namespace

std::optional<std::string> followed_path(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    if (!link_may_be_followed(path, st)) {
      errno = EACCES;
      return std::nullopt;
    }
    std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : folder_of(path) + "/" + target;
  }
  errno = ELOOP;
  return std::nullopt;
}

namespace {

// Temporary files are named "." + the file's name + "." + six letters or digits.
constexpr std::size_t temp_suffix = 6;
constexpr char temp_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string temp_prefix(const std::string& name) { return "." + name + "."; }

bool is_temp_name(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + temp_suffix || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (std::string_view(temp_letters).find(entry[i]) == std::string_view::npos) return false;
  return true;
}

// Removes the temporary files of writes that never ended (the program was killed in the middle),
// and the fixed-name one earlier versions of the program used.
void remove_stale_temps(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = temp_prefix(name);
  const std::string legacy = name + ".tmp";
  while (const dirent* entry = ::readdir(dir)) {
    std::string entry_name = entry->d_name;
    if (entry_name == legacy || is_temp_name(entry_name, prefix))
      system_calls().unlink((folder + "/" + entry_name).c_str());
  }
  ::closedir(dir);
}

// Creates a temporary file of a new name in the folder, exclusively and without following a link
// placed at that name. Sets path; -1 on failure.
int create_temp(const std::string& folder, const std::string& name, mode_t mode, std::string& path) {
  static std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof temp_letters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder + "/" + temp_prefix(name);
    for (std::size_t i = 0; i < temp_suffix; ++i) path += temp_letters[letter(random)];
    int fd = again_if_interrupted([&] {
      return system_calls().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = again_if_interrupted([&] { return system_calls().write(fd, bytes.data() + done, bytes.size() - done); });
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the folder's entries, so that the rename survives a power failure. A file system that
// cannot flush a folder (EINVAL) keeps its entries by other means.
bool sync_folder(const std::string& folder) {
  int fd = again_if_interrupted(
      [&] { return system_calls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
  if (fd < 0) return false;
  bool synced = again_if_interrupted([&] { return system_calls().fsync(fd); }) == 0 || errno == EINVAL;
  system_calls().close(fd);
  return synced;
}

}  // namespace

SystemCalls& system_calls() { return *calls_in_use; }

void set_system_calls(SystemCalls* calls) { calls_in_use = calls ? calls : &real_calls; }

std::optional<std::string> read_whole_file(const std::string& path) {
  SystemCalls& sys = system_calls();
  const std::optional<std::string> target = followed_path(path);
  if (!target) return std::nullopt;
  // Opening never waits (a FIFO would wait for a writer); what is not a regular file is refused.
  int fd = again_if_interrupted(
      [&] { return sys.open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0); });
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> content;
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
  } else {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    ssize_t n;
    while ((n = again_if_interrupted([&] { return sys.read(fd, buffer, sizeof buffer); })) > 0)
      bytes.append(buffer, static_cast<std::size_t>(n));
    if (n == 0) content = std::move(bytes);
    error = errno;
  }
  sys.close(fd);
  if (!content) errno = error;
  return content;
}

bool write_file_atomically(const std::string& path, const std::string& bytes) {
  SystemCalls& sys = system_calls();
  const std::optional<std::string> followed = followed_path(path);
  if (!followed) return false;
  const std::string& target = *followed;
  const std::string folder = folder_of(target);
  const std::string name = name_of(target);
  remove_stale_temps(folder, name);

  // A new file gets the usual mode for a user's file (less the umask); a replaced one keeps its own.
  struct stat st;
  const bool replaces = ::stat(target.c_str(), &st) == 0;
  std::string temp;
  int fd = create_temp(folder, name, replaces ? 0600 : 0644, temp);
  if (fd < 0) return false;
  if (replaces) sys.fchmod(fd, st.st_mode & 07777);  // at worst the file stays private to its user
  bool ok = write_all(fd, bytes) && again_if_interrupted([&] { return sys.fsync(fd); }) == 0;
  // The data are on disk once fsync succeeded; an interrupted close has closed the file all the same.
  ok = (sys.close(fd) == 0 || errno == EINTR) && ok;
  ok = ok && again_if_interrupted([&] { return sys.rename(temp.c_str(), target.c_str()); }) == 0;
  if (!ok) {
    const int error = errno;
    sys.unlink(temp.c_str());
    errno = error;
    return false;
  }
  // The file holds the new content from the rename on: a folder that cannot be flushed only leaves
  // the new name less sure to survive a power failure, and the next write flushes it again.
  sync_folder(folder);
  return true;
}

std::string folder_to_lock(const std::string& path) { return folder_of(followed_path(path).value_or(path)); }

FolderLock::FolderLock(const std::string& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    // A folder that is not there holds nothing to protect; one that cannot be opened may be another
    // copy's all the same.
    if (errno != ENOENT) {
      held_elsewhere_ = true;
      error_ = errno;
    }
    return;
  }
  if (again_if_interrupted([&] { return ::flock(fd_, LOCK_EX | LOCK_NB); }) == 0) return;
  // A file system without locks cannot keep a second copy out; any other failure keeps this one out.
  if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
    held_elsewhere_ = true;
    error_ = errno == EWOULDBLOCK ? 0 : errno;
  }
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zok
