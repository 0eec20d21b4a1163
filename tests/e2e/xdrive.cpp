// The end-to-end scripts' hands and eyes on the X display of $DISPLAY: it reads pixels of a region
// of the screen and sends pointer and key input through the XTest extension, each action done
// once the server has taken it, with no fixed delay.
//
//   zok_xdrive look X Y W H            a checksum of the region's pixels
//   zok_xdrive near X Y W H R G B D    how many pixels of the region lie within the distance D
//                                      (0 to 255, in RGB) of the colour R G B
//   zok_xdrive rgb X Y [X Y]...        "r g b" of each pixel, one line each
//   zok_xdrive click X Y               the pointer to (X, Y), then a click of the left button
//   zok_xdrive key KEY...              each key pressed and released in turn; a key is a keysym
//                                      name with optional modifiers: "space", "KP_2", "alt+a"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "zok_xdrive: %s\n", what.c_str());
  std::exit(2);
}

int number(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0') fail(std::string("not a number: ") + text);
  return static_cast<int>(n);
}

struct Rgb {
  int r, g, b;
};

class Session {
 public:
  Session() : display_(XOpenDisplay(nullptr)) {
    if (!display_) fail("cannot open the display");
  }
  ~Session() { XCloseDisplay(display_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The pixels of a region, row by row; a region reaching past the screen is an error.
  std::vector<Rgb> pixels(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) fail("empty region");
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) fail("cannot read the region " + std::to_string(w) + "x" + std::to_string(h) + "+" +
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

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: zok_xdrive look|near|rgb|click|key ...");
  const std::string_view command = argv[1];
  std::vector<int> n;
  if (command != "key")
    for (int i = 2; i < argc; ++i) n.push_back(number(argv[i]));
  Session screen;
  if (command == "look" && n.size() == 4) {
    std::printf("%016llx\n", static_cast<unsigned long long>(checksum(screen.pixels(n[0], n[1], n[2], n[3]))));
  } else if (command == "near" && n.size() == 8) {
    long count = 0;
    for (const Rgb& p : screen.pixels(n[0], n[1], n[2], n[3])) {
      const int dr = p.r - n[4], dg = p.g - n[5], db = p.b - n[6];
      count += dr * dr + dg * dg + db * db <= n[7] * n[7];
    }
    std::printf("%ld\n", count);
  } else if (command == "rgb" && !n.empty() && n.size() % 2 == 0) {
    for (std::size_t i = 0; i < n.size(); i += 2) {
      const Rgb p = screen.pixels(n[i], n[i + 1], 1, 1)[0];
      std::printf("%d %d %d\n", p.r, p.g, p.b);
    }
  } else if (command == "click" && n.size() == 2) {
    screen.click(n[0], n[1]);
  } else if (command == "key" && argc > 2) {
    for (int i = 2; i < argc; ++i) screen.key(argv[i]);
  } else {
    fail("bad arguments for " + std::string(command));
  }
  return 0;
}
