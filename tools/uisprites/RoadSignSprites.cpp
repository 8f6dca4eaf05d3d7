#include "tools/uisprites/RoadSignSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/uisprites/SpriteCanvas.h"

namespace uisprites {
namespace {

constexpr int kPadding = 16;  // px of clear sheet between faces, so the smaller mip levels never mix them
constexpr int kColumns = 3;

// The signs' paints.
constexpr Rgba kBlue{0, 74, 170, 255};
constexpr Rgba kYellow{252, 204, 10, 255};
constexpr Rgba kRed{214, 20, 26, 255};
constexpr Rgba kWhite{250, 250, 250, 255};
constexpr Rgba kBlack{18, 18, 18, 255};

struct P {
  float x, y;
};

using Shape = std::function<bool(float x, float y)>;

float FromSegment(P p, P a, P b) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// Inside a polygon (either winding, convex or not), by the even-odd rule.
bool InPolygon(P p, const std::vector<P>& corners) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const P a = corners[i], b = corners[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// ---- shapes in face units: x right, y up, the face spanning -1 to 1 both ways ----

Shape Disc(P c, float r) {
  return [=](float x, float y) { return std::hypot(x - c.x, y - c.y) <= r; };
}

Shape Polygon(std::vector<P> corners) {
  return [corners = std::move(corners)](float x, float y) { return InPolygon({x, y}, corners); };
}

// A polygon grown by `round` all round: its corners become arcs of that radius.
Shape RoundedPolygon(std::vector<P> corners, float round) {
  return [corners = std::move(corners), round](float x, float y) {
    if (InPolygon({x, y}, corners)) return true;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
      if (FromSegment({x, y}, corners[j], corners[i]) <= round) return true;
    return false;
  };
}

Shape Box(float left, float bottom, float right, float top) {
  return [=](float x, float y) { return x >= left && x <= right && y >= bottom && y <= top; };
}

Shape RoundedBox(float left, float bottom, float right, float top, float round) {
  return RoundedPolygon({{left + round, bottom + round}, {right - round, bottom + round}, {right - round, top - round},
                         {left + round, top - round}},
                        round);
}

// A stroke of `width` along the points, with round ends and joints.
Shape Stroke(std::vector<P> points, float width) {
  return [points = std::move(points), half = width / 2.0f](float x, float y) {
    for (std::size_t i = 1; i < points.size(); ++i)
      if (FromSegment({x, y}, points[i - 1], points[i]) <= half) return true;
    return false;
  };
}

// A cubic curve from a to d pulled towards b and c, as points for a stroke.
std::vector<P> Curve(P a, P b, P c, P d, int pieces = 24) {
  std::vector<P> out;
  for (int i = 0; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1.0f - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    out.push_back({w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y});
  }
  return out;
}

// An arrowhead: a triangle with its tip at `tip`, pointing along `angle` (degrees anticlockwise
// from +x), `length` long and `width` across its back.
Shape ArrowHead(P tip, float angle, float length, float width) {
  const float a = angle * std::numbers::pi_v<float> / 180.0f;
  const P along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
  const P back{tip.x - along.x * length, tip.y - along.y * length};
  return Polygon({tip, {back.x + across.x * width / 2, back.y + across.y * width / 2},
                  {back.x - across.x * width / 2, back.y - across.y * width / 2}});
}

// One face of the sheet: paints shapes given in face units onto its square.
class Face {
 public:
  Face(SpriteCanvas& canvas, int left, int top) : canvas_(canvas), left_(left), top_(top) {}

  void Paint(const Shape& shape, Rgba colour) {
    const float half = static_cast<float>(kRoadSignSide) / 2.0f;
    const float left = static_cast<float>(left_), top = static_cast<float>(top_);
    canvas_.Fill(left_, top_, kRoadSignSide, kRoadSignSide,
                 [&](float px, float py) { return shape((px - left) / half - 1.0f, 1.0f - (py - top) / half); }, colour);
  }

 private:
  SpriteCanvas& canvas_;
  int left_, top_;
};

// A person walking to the right, `h` tall, feet at `at`: head, body, legs in stride, arms
// swinging; a school bag on the back when asked.
void Walker(Face& face, P at, float h, Rgba colour, bool bag = false) {
  auto p = [&](float x, float y) { return P{at.x + x * h, at.y + y * h}; };
  // Bold strokes: a sign is read from afar, where thin limbs vanish.
  face.Paint(Disc(p(0.06f, 0.89f), 0.12f * h), colour);
  face.Paint(Stroke({p(0.03f, 0.72f), p(-0.02f, 0.44f)}, 0.23f * h), colour);
  face.Paint(Stroke({p(-0.02f, 0.44f), p(0.11f, 0.23f), p(0.24f, 0.05f)}, 0.16f * h), colour);
  face.Paint(Stroke({p(-0.02f, 0.44f), p(-0.08f, 0.22f), p(-0.22f, 0.07f)}, 0.16f * h), colour);
  face.Paint(Stroke({p(0.04f, 0.7f), p(0.15f, 0.56f), p(0.25f, 0.47f)}, 0.12f * h), colour);
  face.Paint(Stroke({p(0.01f, 0.7f), p(-0.1f, 0.56f), p(-0.17f, 0.44f)}, 0.12f * h), colour);
  if (bag) face.Paint(RoundedBox(at.x - 0.2f * h, at.y + 0.5f * h, at.x - 0.06f * h, at.y + 0.74f * h, 0.03f * h), colour);
}

// A car seen from behind, `w` wide, its wheels standing at `at`: body with its lamps, the cabin
// with its rear window, the wheels below.
void CarFromBehind(Face& face, P at, float w, Rgba colour, Rgba ground) {
  auto p = [&](float x, float y) { return P{at.x + x * w, at.y + y * w}; };
  face.Paint(RoundedBox(p(-0.2f, 0.0f).x, p(0, 0.0f).y, p(-0.08f, 0).x, p(0, 0.16f).y, 0.02f * w), colour);
  face.Paint(RoundedBox(p(0.08f, 0.0f).x, p(0, 0.0f).y, p(0.2f, 0).x, p(0, 0.16f).y, 0.02f * w), colour);
  face.Paint(RoundedBox(p(-0.5f, 0).x, p(0, 0.1f).y, p(0.5f, 0).x, p(0, 0.46f).y, 0.07f * w), colour);
  face.Paint(RoundedPolygon({p(-0.36f, 0.44f), p(0.36f, 0.44f), p(0.27f, 0.74f), p(-0.27f, 0.74f)}, 0.03f * w), colour);
  face.Paint(Polygon({p(-0.27f, 0.48f), p(0.27f, 0.48f), p(0.21f, 0.68f), p(-0.21f, 0.68f)}), ground);
  face.Paint(Box(p(-0.42f, 0).x, p(0, 0.28f).y, p(-0.26f, 0).x, p(0, 0.37f).y), ground);
  face.Paint(Box(p(0.26f, 0).x, p(0, 0.28f).y, p(0.42f, 0).x, p(0, 0.37f).y), ground);
}

// The plate of an instruction sign: blue with a thin white edge and rounded corners.
void BluePlate(Face& face) {
  face.Paint(RoundedBox(-0.98f, -0.98f, 0.98f, 0.98f, 0.1f), kWhite);
  face.Paint(RoundedBox(-0.92f, -0.92f, 0.92f, 0.92f, 0.06f), kBlue);
}

void School(Face& face) {
  // An equilateral triangle standing on its base; the yellow edge, the black band, the yellow ground.
  const float base = -0.8f, halfSide = 0.98f, apex = base + halfSide * std::numbers::sqrt3_v<float>;
  auto inset = [&](float by) {
    const float top = apex - 2.0f * by, bottom = base + by;
    const float halfWidth = (top - bottom) / std::numbers::sqrt3_v<float>;
    return std::vector<P>{{0.0f, top}, {halfWidth, bottom}, {-halfWidth, bottom}};
  };
  face.Paint(RoundedPolygon(inset(0.06f), 0.06f), kYellow);
  face.Paint(RoundedPolygon(inset(0.09f), 0.02f), kBlack);
  face.Paint(Polygon(inset(0.17f)), kYellow);
  // Two children on their way to school, the elder with a bag.
  Walker(face, {-0.19f, -0.59f}, 0.68f, kBlack, true);
  Walker(face, {0.21f, -0.59f}, 0.5f, kBlack);
}

void Crossing(Face& face) {
  BluePlate(face);
  face.Paint(Polygon({{0.0f, 0.8f}, {0.8f, -0.62f}, {-0.8f, -0.62f}}), kWhite);
  // The zebra under the walker.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.44f + 0.2f * static_cast<float>(i);
    face.Paint(Polygon({{x, -0.53f}, {x + 0.11f, -0.53f}, {x + 0.15f, -0.42f}, {x + 0.04f, -0.42f}}), kBlack);
  }
  Walker(face, {-0.02f, -0.36f}, 0.82f, kBlack);
}

void BusStop(Face& face) {
  BluePlate(face);
  // A bus from the side, facing right: the body, its row of windows, the door, the wheels.
  face.Paint(RoundedBox(-0.74f, -0.36f, 0.74f, 0.42f, 0.1f), kWhite);
  for (int i = 0; i < 4; ++i) {
    const float x = -0.62f + 0.3f * static_cast<float>(i);
    face.Paint(RoundedBox(x, 0.06f, x + 0.22f, 0.3f, 0.03f), kBlue);
  }
  face.Paint(RoundedBox(0.32f, -0.22f, 0.62f, 0.3f, 0.03f), kBlue);  // the door and the windscreen
  face.Paint(Box(0.45f, -0.22f, 0.49f, 0.3f), kWhite);
  face.Paint(Box(-0.74f, -0.12f, 0.74f, -0.06f), kBlue);
  for (const float x : {-0.44f, 0.44f}) {
    face.Paint(Disc({x, -0.38f}, 0.17f), kBlue);
    face.Paint(Disc({x, -0.38f}, 0.12f), kBlack);
    face.Paint(Disc({x, -0.38f}, 0.04f), kWhite);
  }
  // The kerb of the stop.
  face.Paint(Box(-0.78f, -0.7f, 0.78f, -0.62f), kWhite);
}

void UTurn(Face& face) {
  face.Paint(Disc({0, 0}, 0.98f), kWhite);
  face.Paint(Disc({0, 0}, 0.92f), kBlue);
  // Up on the right, round over the top, down on the left to the arrowhead.
  const float r = 0.3f, w = 0.18f, cy = 0.12f;
  std::vector<P> path{{r, -0.62f}, {r, cy}};
  for (int i = 1; i <= 24; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
    path.push_back({r * std::cos(a), cy + r * std::sin(a)});
  }
  path.push_back({-r, -0.2f});
  face.Paint(Stroke(path, w), kWhite);
  face.Paint(ArrowHead({-r, -0.62f}, -90.0f, 0.36f, 0.46f), kWhite);
}

void LaneChange(Face& face) {
  BluePlate(face);
  for (int i = 0; i < 4; ++i) {  // the dashed line between the two lanes
    const float y = -0.78f + 0.44f * static_cast<float>(i);
    face.Paint(Box(-0.035f, y, 0.035f, y + 0.22f), kWhite);
  }
  // From the right lane over into the left one, then on ahead.
  std::vector<P> path{{0.46f, -0.78f}, {0.46f, -0.42f}};
  const std::vector<P> bend = Curve({0.46f, -0.42f}, {0.46f, -0.02f}, {-0.46f, -0.12f}, {-0.46f, 0.3f});
  path.insert(path.end(), bend.begin() + 1, bend.end());
  path.push_back({-0.46f, 0.38f});
  face.Paint(Stroke(path, 0.17f), kWhite);
  face.Paint(ArrowHead({-0.46f, 0.8f}, 90.0f, 0.4f, 0.44f), kWhite);
}

void NoOvertaking(Face& face) {
  face.Paint(Disc({0, 0}, 0.98f), kRed);
  face.Paint(Disc({0, 0}, 0.76f), kWhite);
  // The overtaker on the left in red, the car it would pass in black, and the bar over both.
  CarFromBehind(face, {-0.32f, -0.32f}, 0.6f, kRed, kWhite);
  CarFromBehind(face, {0.32f, -0.32f}, 0.6f, kBlack, kWhite);
  face.Paint(Stroke({{-0.54f, 0.54f}, {0.54f, -0.54f}}, 0.13f), kRed);
}

// Gives the clear pixels near a face the colour of the face beside them (still clear), so the
// filtered, halved copies a far sign is drawn from fade its outline into its own colours, not
// into black. Each pass spreads the colour one pixel further.
void BleedIntoClear(engine::render::Image& image, int passes) {
  const int w = image.width, h = image.height;
  std::vector<std::uint8_t> coloured(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::size_t i = 0; i < coloured.size(); ++i) coloured[i] = image.rgba[i * 4 + 3] > 0;
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<std::uint8_t> next = coloured;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
        if (coloured[i]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::size_t n = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) + static_cast<std::size_t>(nx);
          if (!coloured[n]) continue;
          for (int c = 0; c < 3; ++c) sum[c] += image.rgba[n * 4 + static_cast<std::size_t>(c)];
          ++count;
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) image.rgba[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / count);
        next[i] = 1;
      }
    coloured.swap(next);
  }
}

}  // namespace

SpriteSheet RoadSignsSheet() {
  constexpr int cell = kRoadSignSide + kPadding;
  const int rows = static_cast<int>((kRoadSignNames.size() + kColumns - 1) / kColumns);
  SpriteCanvas canvas(kColumns * cell - kPadding, rows * cell - kPadding);
  const std::array<void (*)(Face&), kRoadSignNames.size()> painters = {School, Crossing,    BusStop,
                                                                        UTurn,  LaneChange, NoOvertaking};
  SpriteSheet sheet;
  sheet.name = "RoadSigns";
  for (std::size_t i = 0; i < painters.size(); ++i) {
    const int left = static_cast<int>(i % kColumns) * cell, top = static_cast<int>(i / kColumns) * cell;
    Face face(canvas, left, top);
    painters[i](face);
    sheet.sprites.push_back({kRoadSignNames[i], {left, top, kRoadSignSide, kRoadSignSide}});
  }
  sheet.image = canvas.image();
  BleedIntoClear(sheet.image, kPadding / 2);
  return sheet;
}

}  // namespace uisprites
