#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The wire-frame demonstration of the splash window: the model text, its parser, and the camera that
// projects the model for one frame as seen from an eye turning around it.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/color.h"

namespace zok {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;  // twips from the drawing area's top left
  bool operator==(const ScreenPoint&) const = default;
};

// A parsed model. The text numbers the vertices from 10: vertex number 9 + k is vertices[k - 1].
// Edges hold indices into vertices.
struct WireModel {
  double scale = 0;
  std::vector<Vec3> vertices;
  std::vector<std::pair<int, int>> edges;
};

// The word ZOK in block letters on two planes, inside a cube with cut corners. Layout of the text:
// "&" scale "&", "%" vertex count "%", "$" edge count "$" (each 4 characters wide), then every vertex
// coordinate x, y, z after a "/", a closing "/", then every edge's two vertex numbers after a "*",
// and a final "*".
inline constexpr std::string_view modele_zok =
    "& 3.6&%  52%$  70$"
    // Z, O, K on the plane z = -2
    "/-6/2/-2/-3/2/-2/-6/-2/-2/-3/-2/-2"
    "/-2/2/-2/2/2/-2/2/-2/-2/-2/-2/-2"
    "/3/2/-2/3/-2/-2/3/-1/-2/6/2/-2/4/0/-2/6/-2/-2"
    // the same on z = 2
    "/-6/2/2/-3/2/2/-6/-2/2/-3/-2/2"
    "/-2/2/2/2/2/2/2/-2/2/-2/-2/2"
    "/3/2/2/3/-2/2/3/-1/2/6/2/2/4/0/2/6/-2/2"
    // the cage: one triangle per cut corner
    "/-6/-6/4/-4/-6/6/-6/-4/6/-6/6/4/-4/6/6/-6/4/6/6/6/4/4/6/6/6/4/6/6/-6/4/4/-6/6/6/-4/6"
    "/-6/-6/-4/-4/-6/-6/-6/-4/-6/-6/6/-4/-4/6/-6/-6/4/-6/6/6/-4/4/6/-6/6/4/-6/6/-6/-4/4/-6/-6/6/-4/-6"
    "/"
    // letter edges: front face, back face, then front to back
    "*10*11*11*12*12*13*14*15*15*16*16*17*17*14*18*19*20*21*22*23"
    "*24*25*25*26*26*27*28*29*29*30*30*31*31*28*32*33*34*35*36*37"
    "*10*24*11*25*12*26*13*27*14*28*15*29*16*30*17*31*18*32*19*33*20*34*21*35*22*36*23*37"
    // cage edges: the corner triangles, the shortened cube edges at z = 6, at z = -6, along z
    "*38*39*39*40*40*38*41*42*42*43*43*41*44*45*45*46*46*44*47*48*48*49*49*47"
    "*50*51*51*52*52*50*53*54*54*55*55*53*56*57*57*58*58*56*59*60*60*61*61*59"
    "*40*43*42*45*46*49*48*39*52*55*54*57*58*61*60*51*38*50*41*53*44*56*47*59*";

// The model a text describes, or nothing when the text does not follow the layout (a missing
// separator, a number that does not read, a count that does not match, an edge naming no vertex).
std::optional<WireModel> parse_model(std::string_view text);

// The cage is always 36 edges listed after the letters: the edges before it are drawn in light cyan,
// the cage in light blue.
inline constexpr int cage_edges = 36;
Color edge_colour(const WireModel& model, int edge);

// The angle of the point (a, b) seen from the origin, in (-pi/2, 3pi/2); pi/2 at the origin.
double polar_angle(double a, double b);
double polar_radius(double a, double b);

// Frames run from first_frame to last_frame(v) included; v is the speed setting, 1 to 10.
inline constexpr int first_frame = 108;
constexpr int last_frame(int v) { return first_frame + 576 * v; }

// Where the eye stands at frame j: on a circle of radius 7s around the x axis, swaying along x.
Vec3 eye(int j, int v, double scale);

// Camera axes for an eye looking at the origin: camera coordinates are depth along the view, then
// the two screen directions.
struct Camera {
  Vec3 eye, ux, uy, uz;
  Vec3 coordinates(Vec3 p) const;
};
Camera camera(Vec3 eye);

// Projects every vertex into the drawing area's twips. A vertex less than one unit in front of the
// eye keeps its previous position in screen (which holds one point per vertex).
void project(const WireModel& model, const Camera& cam, std::vector<ScreenPoint>& screen);

}  // namespace zok
