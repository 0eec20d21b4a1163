// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end scripts' hands and eyes on the X display of $DISPLAY: it reads pixels of a region
// of the screen and sends pointer and key input through the XTest extension, each action done
// once the server has taken it, with no fixed delay.
//
//   look X Y W H            a checksum of the region's pixels
//   near X Y W H R G B D    how many pixels of the region lie within the distance D (0 to 255, in
//                           RGB) of the colour R G B
//   rgb X Y [X Y]...        "r g b" of each pixel, all on one line
//   click X Y               the pointer to (X, Y), then a click of the left button
//   key KEY...              each key pressed and released in turn; a key is a keysym name with
//                           optional modifiers: "space", "KP_2", "alt+a"
//
// `zok_xdrive COMMAND...` runs one command. `zok_xdrive serve` keeps one connection to the display
// and runs a command per line of its input, answering each with one line: the command's answer,
// "ok" for one that has none, or "error: ..." (a script's request costs no process start).

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

int number(const std::string& text) {
  std::size_t end = 0;
  int n = 0;
  try {
    n = std::stoi(text, &end);
  } catch (const std::exception&) {
    end = 0;
  }
  if (end == 0 || end != text.size()) fail("not a number: " + text);
  return n;
}

// An X error (a region off the screen) is turned into a failed request instead of ending the program.
bool x_error = false;
int note_x_error(Display*, XErrorEvent*) {
  x_error = true;
  return 0;
}

struct Rgb {
  int r, g, b;
};

class Session {
 public:
  Session() : display_(XOpenDisplay(nullptr)) {
    if (!display_) fail("cannot open the display");
    XSetErrorHandler(note_x_error);
  }
  ~Session() { XCloseDisplay(display_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The pixels of a region, row by row; a region reaching past the screen is an error.
  std::vector<Rgb> pixels(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) fail("empty region");
    x_error = false;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image || x_error) fail("cannot read the region " + std::to_string(w) + "x" + std::to_string(h) + "+" +
                     std::to_string(x) + "+" + std::to_string(y));
    std::vector<Rgb> out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const unsigned long p = XGetPixel(image, i, j);
        out.push_back({static_cast<int>((p & image->red_mask) >> shift(image->red_mask)),
                       static_cast<int>((p & image->green_mask) >> shift(image->green_mask)),
                       static_cast<int>((p & image->blue_mask) >> shift(image->blue_mask))});
      }
    XDestroyImage(image);
    return out;
  }

  void click(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
  }

  // Modifiers are pressed before the key and released after it. The same key twice in a row is
  // sent a few milliseconds apart, so that the window does not take the second for a key held down.
  void key(std::string_view chord) {
    std::vector<KeyCode> codes;
    std::size_t start = 0;
    while (true) {
      const std::size_t plus = chord.find('+', start);
      std::string name(chord.substr(start, plus == std::string_view::npos ? chord.npos : plus - start));
      add_key(codes, modifier(name));
      if (plus == std::string_view::npos) break;
      start = plus + 1;
    }
    if (codes == previous_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (num_lock_) tap(XKeysymToKeycode(display_, XK_Num_Lock));
    for (KeyCode c : codes) XTestFakeKeyEvent(display_, c, True, CurrentTime);
    for (auto c = codes.rbegin(); c != codes.rend(); ++c) XTestFakeKeyEvent(display_, *c, False, CurrentTime);
    if (num_lock_) tap(XKeysymToKeycode(display_, XK_Num_Lock));
    XSync(display_, False);
    previous_ = codes;
    num_lock_ = false;
  }

 private:
  static int shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  }
  static std::string modifier(const std::string& name) {
    if (name == "alt") return "Alt_L";
    if (name == "ctrl") return "Control_L";
    if (name == "shift") return "Shift_L";
    return name;
  }
  void tap(KeyCode c) {
    XTestFakeKeyEvent(display_, c, True, CurrentTime);
    XTestFakeKeyEvent(display_, c, False, CurrentTime);
  }
  // The key that gives the keysym when it is the key's second level: a keypad digit is sent with
  // Num Lock on for the time of the key, anything else after Shift (a capital letter).
  void add_key(std::vector<KeyCode>& codes, const std::string& name) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode c = sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
    if (!c) fail("no key " + name);
    if (XkbKeycodeToKeysym(display_, c, 0, 0) != sym && XkbKeycodeToKeysym(display_, c, 0, 1) == sym) {
      if (IsKeypadKey(sym))
        num_lock_ = true;
      else
        codes.push_back(XKeysymToKeycode(display_, XK_Shift_L));
    }
    codes.push_back(c);
  }

  Display* display_;
  std::vector<KeyCode> previous_;
  bool num_lock_ = false;
};

std::uint64_t checksum(const std::vector<Rgb>& pixels) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const Rgb& p : pixels)
    for (int c : {p.r, p.g, p.b}) h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

// Runs one command given as its words; its answer, empty for a command that has none.
std::string run(Session& screen, const std::vector<std::string>& words) {
  if (words.empty()) fail("no command");
  const std::string& command = words[0];
  std::vector<int> n;
  if (command != "key")
    for (std::size_t i = 1; i < words.size(); ++i) n.push_back(number(words[i]));
  std::ostringstream answer;
  if (command == "look" && n.size() == 4) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum(screen.pixels(n[0], n[1], n[2], n[3]))));
    answer << hex;
  } else if (command == "near" && n.size() == 8) {
    long count = 0;
    for (const Rgb& p : screen.pixels(n[0], n[1], n[2], n[3])) {
      const int dr = p.r - n[4], dg = p.g - n[5], db = p.b - n[6];
      count += dr * dr + dg * dg + db * db <= n[7] * n[7];
    }
    answer << count;
  } else if (command == "rgb" && !n.empty() && n.size() % 2 == 0) {
    for (std::size_t i = 0; i < n.size(); i += 2) {
      const Rgb p = screen.pixels(n[i], n[i + 1], 1, 1)[0];
      answer << (i ? " " : "") << p.r << ' ' << p.g << ' ' << p.b;
    }
  } else if (command == "click" && n.size() == 2) {
    screen.click(n[0], n[1]);
  } else if (command == "key" && words.size() > 1) {
    for (std::size_t i = 1; i < words.size(); ++i) screen.key(words[i]);
  } else {
    fail("bad arguments for " + command);
  }
  return answer.str();
}

int main(int argc, char** argv) {
  try {
    Session screen;
    if (argc == 2 && std::string_view(argv[1]) == "serve") {
      for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        try {
          const std::string answer = run(screen, words);
          std::cout << (answer.empty() ? "ok" : answer) << std::endl;
        } catch (const std::exception& e) {
          std::cout << "error: " << e.what() << std::endl;
        }
      }
      return 0;
    }
    const std::string answer = run(screen, std::vector<std::string>(argv + 1, argv + argc));
    if (!answer.empty()) std::cout << answer << '\n';
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zok_xdrive: " << e.what() << '\n';
    return 2;
  }
}
