// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rules/splash_model.h"

namespace zok {
namespace {

using std::numbers::pi;

double distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

TEST(SplashModelTest, ParsesSignsDecimalsAndCounts) {
  auto model = parse_model("& 2.5&%   2%$   1$/1/-2/3.5/-0.25/0/-7/*11*10*");
  ASSERT_TRUE(model);
  EXPECT_DOUBLE_EQ(model->scale, 2.5);
  ASSERT_EQ(model->vertices.size(), 2u);
  EXPECT_DOUBLE_EQ(model->vertices[0].x, 1);
  EXPECT_DOUBLE_EQ(model->vertices[0].y, -2);
  EXPECT_DOUBLE_EQ(model->vertices[0].z, 3.5);
  EXPECT_DOUBLE_EQ(model->vertices[1].x, -0.25);
  EXPECT_DOUBLE_EQ(model->vertices[1].y, 0);
  EXPECT_DOUBLE_EQ(model->vertices[1].z, -7);
  ASSERT_EQ(model->edges.size(), 1u);
  EXPECT_EQ(model->edges[0], std::make_pair(1, 0));  // vertex numbers 11 and 10
}

TEST(SplashModelTest, RefusesTextsThatBreakTheLayout) {
  const char* texts[] = {
      "",
      "& 2.5&%   2%$   1$/1/2/3/4/5/*10*11*",        // a vertex coordinate missing
      "& 2.5&%   2%$   1$/1/2/3/4/5/6/*10*12*",      // edge to a vertex that does not exist
      "& 2.5&%   2%$   1$/1/2/3/4/5/6/*9*11*",       // vertex numbers start at 10
      "& 2.5&%   2%$   1$/1/2/3/4/5/6/*10*11",       // no final "*"
      "& 2.5&%   2%$   2$/1/2/3/4/5/6/*10*11*",      // fewer edges than announced
      "& 2.5&%   2%$   1$/1/2/x/4/5/6/*10*11*",      // not a number
      "& 2.5&% 1.5%$   1$/1/2/3/4/5/6/*10*11*",      // a count that is not whole
      "& 2.5&%  -2%$   1$/1/2/3/4/5/6/*10*11*",
      "& 2.5&%   2%$   1$/1/2/3/4/5/6/*10.5*11*",    // an edge end that is not whole
      "& 2.5&%   2%$   1$/1/2/3/4/5/6*10*11*",       // the vertex list not closed
      "& 2.5&%   2%$   1$/1/2/3/4/5//*10*11*",       // an empty number
  };
  for (const char* text : texts) EXPECT_FALSE(parse_model(text)) << text;
}

// The letters: 14 vertices on z = -2, their copies on z = 2 in the same order, the front edges, the
// same edges on the back, then every front vertex joined to its copy.
TEST(SplashModelTest, StoredLettersAreTwoFacesJoinedVertexByVertex) {
  auto model = parse_model(modele_zok);
  ASSERT_TRUE(model);
  EXPECT_DOUBLE_EQ(model->scale, 3.6);
  ASSERT_EQ(model->vertices.size(), 52u);
  ASSERT_EQ(model->edges.size(), 70u);
  const int face = 14, face_edges = 10;
  for (int k = 0; k < face; ++k) {
    Vec3 front = model->vertices[k], back = model->vertices[k + face];
    EXPECT_TRUE(front.x >= -6 && front.x <= 6 && front.y >= -2 && front.y <= 2) << k;
    EXPECT_EQ(front.z, -2) << k;
    EXPECT_EQ(back.x, front.x) << k;
    EXPECT_EQ(back.y, front.y) << k;
    EXPECT_EQ(back.z, 2) << k;
    EXPECT_EQ(model->edges[2 * face_edges + k], std::make_pair(k, k + face)) << k;
  }
  for (int e = 0; e < face_edges; ++e) {
    auto [a, b] = model->edges[e];
    EXPECT_TRUE(a < face && b < face) << e;
    EXPECT_EQ(model->edges[face_edges + e], std::make_pair(a + face, b + face)) << e;
  }
}

TEST(SplashModelTest, StoredCageIsACubeWithCutCorners) {
  auto model = parse_model(modele_zok);
  ASSERT_TRUE(model);
  const int first = 28, first_edge = 34;
  // The first corner (-6, -6, 6) gives (-6, -6, 4), (-4, -6, 6), (-6, -4, 6).
  EXPECT_EQ(model->vertices[first].z, 4);
  EXPECT_EQ(model->vertices[first + 1].x, -4);
  EXPECT_EQ(model->vertices[first + 2].y, -4);
  for (int k = first; k < 52; ++k) {
    Vec3 p = model->vertices[k];
    int at_six = (std::abs(p.x) == 6) + (std::abs(p.y) == 6) + (std::abs(p.z) == 6);
    int at_four = (std::abs(p.x) == 4) + (std::abs(p.y) == 4) + (std::abs(p.z) == 4);
    EXPECT_EQ(at_six, 2) << k;
    EXPECT_EQ(at_four, 1) << k;
  }
  for (int e = first_edge; e < 70; ++e) {
    auto [a, b] = model->edges[e];
    ASSERT_TRUE(a >= first && b >= first) << e;
    bool triangle_side = e < first_edge + 24;
    EXPECT_DOUBLE_EQ(distance(model->vertices[a], model->vertices[b]), triangle_side ? std::sqrt(8.0) : 8.0)
        << e;
    if (triangle_side) {
      EXPECT_EQ((a - first) / 3, (b - first) / 3) << e;  // same corner
    }
  }
  // Shortened cube edges: four at z = 6, four at z = -6, then four along z.
  for (int e = first_edge + 24; e < 70; ++e) {
    auto [a, b] = model->edges[e];
    int group = (e - first_edge - 24) / 4;
    Vec3 p = model->vertices[a], q = model->vertices[b];
    if (group < 2) {
      EXPECT_EQ(p.z, group == 0 ? 6 : -6) << e;
      EXPECT_EQ(q.z, p.z) << e;
    } else {
      EXPECT_TRUE(p.x == q.x && p.y == q.y) << e;
    }
  }
}

TEST(SplashModelTest, LetterEdgesAndCageEdgesHaveTheirColours) {
  auto model = parse_model(modele_zok);
  ASSERT_TRUE(model);
  EXPECT_EQ(edge_colour(*model, 0), palette(11));
  EXPECT_EQ(edge_colour(*model, 33), palette(11));
  EXPECT_EQ(edge_colour(*model, 34), palette(9));  // edge 35, the cage's first
  EXPECT_EQ(edge_colour(*model, 69), palette(9));
}

TEST(SplashModelTest, PolarAngleAndRadius) {
  struct Case {
    double a, b, angle;
  } cases[] = {
      {1, 1, pi / 4},        {2, -2, -pi / 4},     {-1, 1, 3 * pi / 4},
      {-1, -1, 5 * pi / 4},  {-3, 0, pi},          {0, 2, pi / 2},
      {0, 0, pi / 2},        {0, -0.5, -pi / 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(polar_angle(c.a, c.b), c.angle, 1e-12) << c.a << "," << c.b;
  EXPECT_DOUBLE_EQ(polar_radius(3, -4), 5);
}

// Seen from (0, 0, 10), the model's x axis points left on screen and y points up; points less than
// one unit in front of the eye keep the position they had.
TEST(SplashModelTest, ProjectsTowardsTheOrigin) {
  WireModel model;
  model.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 11}, {0, 0, 9.5}, {0, 0, 9}};
  std::vector<ScreenPoint> screen(6, ScreenPoint{7, 8});
  project(model, camera({0, 0, 10}), screen);
  std::vector<ScreenPoint> expected = {{1630, 1260}, {1350, 1260}, {1630, 980}, {7, 8}, {7, 8}, {7, 8}};
  EXPECT_EQ(screen, expected);
}

TEST(SplashModelTest, EyeTurnsAroundTheXAxisFrameByFrame) {
  struct Case {
    int v, frames;
    double turn;
  } cases[] = {{1, 577, pi / 72}, {10, 5761, pi / 396}};
  for (const Case& c : cases) {
    EXPECT_EQ(last_frame(c.v) - first_frame + 1, c.frames);
    Vec3 a = eye(first_frame, c.v, 3.6), b = eye(first_frame + 1, c.v, 3.6);
    double step = std::atan2(b.y, b.z) - std::atan2(a.y, a.z);
    EXPECT_NEAR(step, c.turn, 1e-12) << c.v;
    EXPECT_NEAR(std::hypot(a.y, a.z), 7 * 3.6, 1e-12);
  }
}

// Over the whole run the stored model stays well in front of the eye, and the origin, which the eye
// looks at, stays in the middle of the drawing area.
TEST(SplashModelTest, StoredModelStaysInFrontOfTheEye) {
  auto model = parse_model(modele_zok);
  ASSERT_TRUE(model);
  for (int v : {1, 10}) {
    double nearest = 1e9;
    for (int j = first_frame; j <= last_frame(v); ++j) {
      Camera cam = camera(eye(j, v, model->scale));
      for (Vec3 p : model->vertices) nearest = std::min(nearest, cam.coordinates(p).x);
      Vec3 centre = cam.coordinates({0, 0, 0});
      ASSERT_NEAR(std::abs(centre.y) + std::abs(centre.z), 0, 1e-9) << j;
    }
    EXPECT_GT(nearest, 15) << "v = " << v;
  }
}

}  // namespace
}  // namespace zok
