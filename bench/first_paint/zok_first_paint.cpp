// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program takes to show its first window: from the fork of the program to the map of
// its first window, to the first drawing that leaves a picture in it (not a plain background) and
// to the last drawing before its picture settles, as the X server sees them (the Damage extension
// on the window).
//
//   zok_first_paint [--runs N] [--bus] [--save DIR] PROGRAM...
//
// Starts an Xvfb of its own (1280x1024x24, on a display that no lock file names), then runs each
// PROGRAM N times, the programs taking turns, every run with a fresh home and data folder, and with
// --bus a session bus of its own started before the clock (else none). A run ends once the window
// has been still for half a second; its picture is then read back, and the summary tells the
// distinct pictures each program showed (a checksum of the window's pixels; --save writes the first
// of each program to DIR/NAME-K.ppm, K its place in the command line). Prints every run, then for
// each program the median and quartiles in milliseconds, with the processor time its threads had by
// the first paint (what a busy machine stretches).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keep_fd = -1) {
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) fail("fork");
  if (pid == 0) {
    if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string which(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (access((std::string(dir) + "/" + name).c_str(), X_OK) == 0) return std::string(dir) + "/" + name;
  fail("no " + name);
}

// An X server of the tool's own. Two tools (or test scripts) may pick the same free number at once:
// the server's lock lets one of them have it, and the other tries the next number.
class Server {
 public:
  Server() {
    const std::string xvfb = which("Xvfb");
    std::srand(static_cast<unsigned>(getpid()));
    for (int n = 500 + std::rand() % 300; n < 1000; ++n) {
      if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") || fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        continue;
      int ready[2];
      if (pipe(ready) != 0) fail("pipe");
      pid_ = spawn({xvfb, ":" + std::to_string(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd",
                    std::to_string(ready[1])},
                   {"PATH=/usr/bin:/bin"}, ready[1]);
      close(ready[1]);
      char number[16] = {};
      const ssize_t got = read(ready[0], number, sizeof number - 1);
      close(ready[0]);
      if (got > 0) {
        name_ = ":" + std::to_string(n);
        display_ = XOpenDisplay(name_.c_str());
        if (display_) return;
      }
      stop(pid_);
    }
    fail("no free display for the X server");
  }
  ~Server() {
    XCloseDisplay(display_);
    stop(pid_);
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

struct Run {
  double map = -1, first_paint = -1, last_paint = -1;
  double cpu = -1;  // the processor time of all the program's threads by its first paint
  std::vector<std::uint8_t> rgb;  // the settled picture, row by row
  int width = 0, height = 0;
};

// The window's pixels as R, G, B bytes, row by row; none when it cannot be read.
std::vector<std::uint8_t> read_window(Display* d, Window w, int& width, int& height) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  width = a.width, height = a.height;
  XImage* image =
      XGetImage(d, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  std::vector<std::uint8_t> rgb;
  if (!image) return rgb;
  rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      rgb.push_back(static_cast<std::uint8_t>(p >> 16));
      rgb.push_back(static_cast<std::uint8_t>(p >> 8));
      rgb.push_back(static_cast<std::uint8_t>(p));
    }
  XDestroyImage(image);
  return rgb;
}

std::uint64_t checksum(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// The processor time the threads of a process have had so far, in milliseconds.
double cpu_ms(pid_t pid) {
  double ns = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream in(task.path() / "schedstat");
    double on_cpu = 0;
    if (in >> on_cpu) ns += on_cpu;
  }
  return ns / 1e6;
}

// Whether the window shows more than a plain background: its middle row has more than one colour.
// The server may fill a window with its background when it maps it, before the program draws.
bool shows_a_picture(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return false;
  XImage* row = XGetImage(d, w, 0, a.height / 2, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
  if (!row) return false;
  bool varied = false;
  for (int x = 1; x < a.width && !varied; ++x) varied = XGetPixel(row, x, 0) != XGetPixel(row, 0, 0);
  XDestroyImage(row);
  return varied;
}

bool x_error = false;
int note_x_error(Display*, XErrorEvent*) {
  x_error = true;
  return 0;
}

// A session bus for one run, ready before the program starts.
class Bus {
 public:
  explicit Bus(const fs::path& home) {
    int ready[2];
    if (pipe(ready) != 0) fail("pipe");
    pid_ = spawn({which("dbus-daemon"), "--session", "--nofork", "--print-address=" + std::to_string(ready[1])},
                 {"HOME=" + home.string(), "PATH=/usr/bin:/bin"}, ready[1]);
    close(ready[1]);
    char text[512] = {};
    const ssize_t got = read(ready[0], text, sizeof text - 1);
    close(ready[0]);
    if (got <= 0) fail("the session bus did not start");
    address_.assign(text, static_cast<std::size_t>(got));
    while (!address_.empty() && address_.back() == '\n') address_.pop_back();
  }
  ~Bus() { stop(pid_); }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  const std::string& address() const { return address_; }

 private:
  pid_t pid_;
  std::string address_;
};

// One start of the program: every top-level window it creates is watched for drawing; the first one
// mapped is its first window. The run ends once that window has been still for settle_ms.
Run time_one_start(Server& server, const std::string& program, int damage_event, bool with_bus) {
  constexpr double settle_ms = 500, give_up_ms = 10000;
  Display* d = server.display();
  const Window root = DefaultRootWindow(d);
  const fs::path home = fs::temp_directory_path() / ("zok-first-paint-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "data");
  fs::create_directories(home / "runtime");
  fs::permissions(home / "runtime", fs::perms::owner_all);
  std::vector<std::string> env = {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                                  "XDG_CONFIG_HOME=" + (home / "config").string(),
                                  "XDG_CACHE_HOME=" + (home / "cache").string(),
                                  "XDG_RUNTIME_DIR=" + (home / "runtime").string(), "DISPLAY=" + server.name(),
                                  "QT_QPA_PLATFORM=xcb", "PATH=/usr/bin:/bin"};
  std::optional<Bus> bus;
  if (with_bus) {
    bus.emplace(home);
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus->address());
  }
  for (const char* keep : {"LANG", "LC_ALL"})
    if (const char* value = std::getenv(keep)) env.push_back(std::string(keep) + "=" + value);

  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, True);
  std::map<Window, Damage> watched;
  Window shown = 0;
  Run run;
  const auto start = Clock::now();
  const pid_t pid = spawn({program}, env);
  const int fd = ConnectionNumber(d);
  while (true) {
    const double now = ms_since(start);
    if (now > give_up_ms) break;
    if (run.last_paint >= 0 && now - run.last_paint > settle_ms) break;
    if (!XPending(d)) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      continue;
    }
    XEvent event;
    XNextEvent(d, &event);
    const double at = ms_since(start);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      watched[event.xcreatewindow.window] = XDamageCreate(d, event.xcreatewindow.window, XDamageReportRawRectangles);
    } else if (event.type == MapNotify && !shown && !event.xmap.override_redirect && watched.count(event.xmap.window)) {
      shown = event.xmap.window;
      run.map = at;
    } else if (event.type == damage_event + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (shown && damage.drawable == shown) {
        if (run.first_paint < 0 && shows_a_picture(d, shown)) {
          run.first_paint = at;
          run.cpu = cpu_ms(pid);
        }
        run.last_paint = at;
      }
    }
  }
  bool lost = false;
  if (shown) {
    XSync(d, False);
    x_error = false;
    run.rgb = read_window(d, shown, run.width, run.height);
    lost = x_error || run.rgb.empty();
  }
  for (const auto& [window, damage] : watched) XDamageDestroy(d, damage);
  XSync(d, False);
  stop(pid);
  XSync(d, True);
  bus.reset();
  fs::remove_all(home);
  if (lost) fail("the program's window went away before it was read");
  return run;
}

// The median and quartiles of the values (linear between the two nearest ranks).
struct Spread {
  double q1, median, q3;
};
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  auto at = [&v](double q) {
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(pos);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
  };
  return {at(0.25), at(0.5), at(0.75)};
}

void save_ppm(const fs::path& path, const Run& run) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << run.width << ' ' << run.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(run.rgb.data()), static_cast<std::streamsize>(run.rgb.size()));
}

}  // namespace

int main(int argc, char** argv) try {
  int runs = 20;
  bool with_bus = false;
  std::optional<fs::path> save;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--bus")
      with_bus = true;
    else if (a == "--save" && i + 1 < argc)
      save = argv[++i];
    else
      programs.push_back(fs::absolute(a).string());
  }
  if (programs.empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--bus] [--save DIR] PROGRAM...\n", argv[0]);
    return 2;
  }
  if (save) fs::create_directories(*save);
  signal(SIGPIPE, SIG_IGN);
  Server server;
  XSetErrorHandler(note_x_error);
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(server.display(), &damage_event, &damage_error)) fail("the X server has no Damage");

  std::vector<std::vector<Run>> results(programs.size());
  for (int r = 0; r < runs; ++r)
    for (std::size_t k = 0; k < programs.size(); ++k) {
      Run run = time_one_start(server, programs[k], damage_event, with_bus);
      std::printf("%zu %s run %d: map %.1f ms, first paint %.1f ms, last paint %.1f ms, processor %.1f ms\n",
                  k + 1, fs::path(programs[k]).filename().c_str(), r + 1, run.map, run.first_paint, run.last_paint,
                  run.cpu);
      std::fflush(stdout);
      if (save && results[k].empty() && !run.rgb.empty())
        save_ppm(*save / (fs::path(programs[k]).filename().string() + "-" + std::to_string(k + 1) + ".ppm"), run);
      results[k].push_back(std::move(run));
    }

  std::printf("\nmilliseconds from the fork, median [quartiles] of %d runs\n", runs);
  for (std::size_t k = 0; k < programs.size(); ++k) {
    std::vector<double> map, first, last, cpu;
    std::map<std::uint64_t, int> pictures;
    for (const Run& run : results[k]) {
      if (run.first_paint < 0) continue;
      map.push_back(run.map);
      first.push_back(run.first_paint);
      last.push_back(run.last_paint);
      cpu.push_back(run.cpu);
      ++pictures[checksum(run.rgb)];
    }
    std::printf("%zu %s\n", k + 1, programs[k].c_str());
    if (first.empty()) {
      std::printf("  no window painted\n");
      continue;
    }
    for (const auto& [label, values] :
         {std::pair{"map", map}, {"first paint", first}, {"last paint", last}, {"processor", cpu}}) {
      const Spread s = spread(values);
      std::printf("  %-12s %6.1f [%.1f, %.1f]\n", label, s.median, s.q1, s.q3);
    }
    for (const auto& [sum, count] : pictures)
      std::printf("  picture %016llx in %d runs\n", static_cast<unsigned long long>(sum), count);
    if (const int missing = runs - static_cast<int>(first.size()); missing > 0)
      std::printf("  %d runs painted nothing\n", missing);
  }
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "zok_first_paint: %s\n", e.what());
  return 1;
}
