// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/splash_model.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace zok {

namespace {

constexpr int first_vertex_number = 10;

// Walks the model text: each number starts after a separator and runs up to the next separator of
// the same kind.
class ModelReader {
 public:
  explicit ModelReader(std::string_view text) : text_(text) {}

  // Reads the number after the separator at the current position and stops on the next separator,
  // which opens the following number of a list or closes a header field.
  std::optional<double> number(char separator) {
    if (pos_ >= text_.size() || text_[pos_] != separator) return std::nullopt;
    std::size_t end = text_.find(separator, pos_ + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view field = text_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end;
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    double value = 0;
    // from_chars accepts no leading space and stops at the first character it cannot use, hence
    // the trimming above and the test that last reached the end: "3x" is refused.
    auto [last, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || last != field.data() + field.size()) return std::nullopt;
    return value;
  }
  // A header field has a closing sign of its own, stepped over here: after "& 3.6&" the position
  // is on the "%" that opens the next field.
  std::optional<double> field(char separator) {
    auto value = number(separator);
    if (value) ++pos_;
    return value;
  }
  std::optional<int> count(char separator) {
    auto value = field(separator);
    // NaN fails the floor comparison and infinity the upper limit, so the cast below meets only
    // whole numbers from 0 to 100000.
    if (!value || *value < 0 || *value != std::floor(*value) || *value > 100000) return std::nullopt;
    return static_cast<int>(*value);
  }
  bool skip(char separator) {
    if (pos_ >= text_.size() || text_[pos_] != separator) return false;
    ++pos_;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<WireModel> parse_model(std::string_view text) {
  ModelReader in(text);
  WireModel model;
  auto scale = in.field('&');
  auto n = in.count('%');
  auto m = in.count('$');
  if (!scale || !n || !m) return std::nullopt;
  model.scale = *scale;
  for (int k = 0; k < *n; ++k) {
    auto x = in.number('/'), y = in.number('/'), z = in.number('/');
    if (!x || !y || !z) return std::nullopt;
    model.vertices.push_back({*x, *y, *z});
  }
  if (!in.skip('/')) return std::nullopt;
  auto vertex = [&]() -> std::optional<int> {
    auto number = in.number('*');
    if (!number || *number != std::floor(*number)) return std::nullopt;
    // With 52 vertices, numbers 10 to 61 give indices 0 to 51. The range is tested on the double,
    // before the cast.
    double index = *number - first_vertex_number;
    if (index < 0 || index >= *n) return std::nullopt;
    return static_cast<int>(index);
  };
  for (int e = 0; e < *m; ++e) {
    auto a = vertex(), b = vertex();
    if (!a || !b) return std::nullopt;
    model.edges.emplace_back(*a, *b);
  }
  if (!in.skip('*')) return std::nullopt;
  return model;
}

Color edge_colour(const WireModel& model, int edge) {
  // Only the position in the list tells the edges apart: of 70, edges 0 to 33 are letters and 34
  // to 69 the cage.
  int letter_edges = static_cast<int>(model.edges.size()) - cage_edges;
  return palette(edge < letter_edges ? 11 : 9);
}

double polar_angle(double a, double b) {
  if (a > 0) return std::atan(b / a);
  // atan covers only the right half-plane, so pi is added for the left one: (-1, -1) gives pi/4 +
  // pi.
  if (a < 0) return std::atan(b / a) + std::numbers::pi;
  return b >= 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
}

double polar_radius(double a, double b) { return std::sqrt(a * a + b * b); }

Vec3 eye(int j, int v, double s) {
  using std::numbers::pi;
  double sway = j * pi / 12 / (1 + v);
  // From first to last frame j grows by 576v, so turn grows by 16 pi v / (1 + v): four full
  // circles at v = 1.
  double turn = j * pi / 36 / (1 + v);
  return {s * std::cos(sway), 7 * s * std::sin(turn), 7 * s * std::cos(turn)};
}

// Turns the view direction d onto the positive x axis, first around z, then around y, and carries
// the three world axes along. ux, uy and uz are thus the images of the world axes, which
// coordinates weights by the point's offsets from the eye.
Camera camera(Vec3 e) {
  Vec3 d{-e.x, -e.y, -e.z};
  Camera cam{e, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3* turned[] = {&d, &cam.ux, &cam.uy, &cam.uz};

  double alpha = polar_angle(d.x, d.y);
  for (Vec3* w : turned) {
    double r = polar_radius(w->x, w->y), theta = polar_angle(w->x, w->y);
    *w = {r * std::cos(theta - alpha), r * std::sin(theta - alpha), w->z};
  }
  // Must be measured after the first loop, which has turned d itself and brought its y to 0.
  double beta = polar_angle(d.x, d.z);
  for (Vec3* w : turned) {
    double rho = polar_radius(w->x, w->z), phi = polar_angle(w->x, w->z);
    *w = {rho * std::cos(phi - beta), w->y, rho * std::sin(phi - beta)};
  }
  return cam;
}

Vec3 Camera::coordinates(Vec3 p) const {
  Vec3 q{p.x - eye.x, p.y - eye.y, p.z - eye.z};
  return {q.x * ux.x + q.y * uy.x + q.z * uz.x,
          q.x * ux.y + q.y * uy.y + q.z * uz.y,
          q.x * ux.z + q.y * uy.z + q.z * uz.z};
}

void project(const WireModel& model, const Camera& cam, std::vector<ScreenPoint>& screen) {
  screen.resize(model.vertices.size());
  for (std::size_t k = 0; k < model.vertices.size(); ++k) {
    Vec3 c = cam.coordinates(model.vertices[k]);
    // The limit keeps the divisor away from 0 and leaves out points behind the eye, which would
    // appear mirrored. Screen y grows downwards, hence the minus: (20, 2, 1) lands on (1910,
    // 1120).
    if (c.x > 1)
      screen[k] = {static_cast<int>(std::lround(2800 * c.y / c.x + 1630)),
                   static_cast<int>(std::lround(-2800 * c.z / c.x + 1260))};
  }
}

}  // namespace zok
