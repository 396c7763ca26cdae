/*
 * Draws large triangles into a coarse grid of nearness, then tests boxes against it. `outline`
 * clips a triangle at the near plane and finds its rows, `addOccluder` fills them, and
 * `exposedArea` projects a box for `cellsBehind` to compare with the cells it may touch. The grid
 * has to be cleared and filled before boxes are asked about. `addOccluder` writes only within the
 * rows it is given, so threads with separate rows do not meet.
 */
#include "platform/render/occlusion_map.h"

namespace od {
namespace {

/// Keeps a surface from hiding what lies flat on it, itself included.
constexpr float kOcclusionSlack = 1.02f;

/// Positive beyond the near plane.
float pastNearPlane(Vec4 clip) {
    return clip.z + clip.w;
}

/// The first cell whose middle is at `position` or after it.
int cellFrom(float position, int count) {
    // Clamped to 0 up to `count`, so the result also serves as the end of a loop. With 72 cells,
    // 3.2 gives 3, whose middle is 3.5; -5 gives 0 and 100 gives 72.
    return int(std::ceil(clamp01((position - 0.5f) / float(count)) * float(count)));
}

} // namespace

// Needs a `w` above zero, which is why callers drop or clip what is behind the near plane first.
// Across the 128 columns, -1 lands on 0.5 and 1 on 127.5.
Vec3 OcclusionMap::toCells(Vec4 clip) {
    const float nearness = 1 / clip.w;
    // The outermost cells have their middles on the screen's edges.
    return {(Vec2(clip) * nearness + 1.0f) * (Vec2(kSize - 1) / 2.0f) + 0.5f, nearness};
}

std::optional<OcclusionMap::Outline> OcclusionMap::outline(const std::array<Vec4, 3>& triangle) {
    Outline polygon;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec4& from = triangle[i];
        const Vec4& to = triangle[(i + 1) % 3];
        const float a = pastNearPlane(from);
        const float b = pastNearPlane(to);
        // Walks the edges, keeping each corner in front and adding a point where an edge passes
        // through the plane. One corner behind leaves four points, the most there can be, and two
        // behind leave three. With `a` at 3 and `b` at -1, the crossing is 0.75 of the way along.
        if (a > 0) polygon.corners[polygon.count++] = toCells(from);
        if ((a > 0) != (b > 0))
            polygon.corners[polygon.count++] = toCells(extrapolate(from, to, a / (a - b)));
    }
    if (polygon.count < 3) return std::nullopt;
    for (const Vec3& point : std::span(polygon.corners).first(polygon.count)) {
        polygon.box.include(point);
    }
    // Only the sides need a test: a triangle wholly above or below gets equal first and end rows,
    // and so fills nothing.
    if (polygon.box.max.x < 0 || polygon.box.min.x > kSize.x) return std::nullopt;
    polygon.firstRow = cellFrom(polygon.box.min.y, kSize.y);
    polygon.endRow = cellFrom(polygon.box.max.y, kSize.y);
    return polygon;
}

void OcclusionMap::addOccluder(const Outline& outline, int firstRow, int endRow) {
    const std::span<const Vec3> polygon = std::span(outline.corners).first(outline.count);
    const Bounds& box = outline.box;
    for (int y = std::max(outline.firstRow, firstRow), end = std::min(outline.endRow, endRow);
         y < end; ++y) {
        const float middle = float(y) + 0.5f;
        // Starting from the opposite ends of the box lets the first crossing replace both.
        Vec3 left = box.max;
        Vec3 right = box.min;
        Vec3 from = polygon.back();
        for (const Vec3& to : polygon) {
            // A corner exactly on the middle counts as below it. A level edge is therefore never
            // crossed, and the division below never has a zero divisor.
            if ((from.y <= middle) != (to.y <= middle)) {
                const Vec3 crossing = extrapolate(from, to, (middle - from.y) / (to.y - from.y));
                if (crossing.x <= left.x) left = crossing;
                if (crossing.x >= right.x) right = crossing;
            }
            from = to;
        }

        // If both crossings share one x this is not a number, but the loop over cells is then
        // empty and never uses it.
        const float slope = (right.z - left.z) / (right.x - left.x);
        // Carried back to the middle of column 0, so that column x is just x slopes further. From
        // 0.2 at 10.5 with a slope of 0.01, this is 0.1, and column 10 gets 0.2 again.
        const float atFirstCell = left.z + (0.5f - left.x) * slope;
        float* row = &nearness_[y * kSize.x];
        for (int x = cellFrom(left.x, kSize.x), last = cellFrom(right.x, kSize.x); x < last; ++x) {
            row[x] = std::max(row[x], atFirstCell + float(x) * slope);
        }
    }
}

void OcclusionMap::addCover(const Rect& area) {
    // The middles of the outermost cells lie on the screen's edges.
    const Vec2 last(kSize - 1);
    // Rounds inwards, so that only cells with their middles inside the area are covered: shares
    // 0.25 to 0.5 across give columns 32 to 63.
    const Vec2 from = glm::ceil(area.min * last);
    const Vec2 to = glm::floor(area.max * last);
    // Also false for an area that is not a number, as of a screen with no size.
    if (!(from.x <= to.x && from.y <= to.y && to.x >= 0 && to.y >= 0 && from.x <= last.x &&
          from.y <= last.y))
        return;
    // Converted only after the test above, since turning a float that is not a number or is out of
    // range into an int is undefined.
    const glm::ivec2 low(glm::max(from, Vec2(0)));
    const glm::ivec2 high(glm::min(to, last));
    for (int y = low.y; y <= high.y; ++y) {
        const auto row = nearness_.begin() + y * kSize.x;
        std::fill(row + low.x, row + high.x + 1, std::numeric_limits<float>::max());
    }
}

std::optional<Rect> OcclusionMap::exposedArea(const Bounds& bounds, const Mat4& toClip) const {
    const Vec4 origin = toClip * Vec4(bounds.min, 1);
    const Vec3 size = bounds.size();
    Bounds seen;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = origin;
        for (int axis = 0; axis < 3; ++axis) {
            // Each bit of `corner` adds the box's extent along one axis, already in clip space:
            // corner 5 adds x and z. One full matrix product thus serves all eight.
            if (corner >> axis & 1) clip += toClip[axis] * size[axis];
        }
        pastNearPlane(clip) > 0 ? seen.include(toCells(clip)) : void(++behind);
    }
    if (behind == 8) return std::nullopt;
    // Corners behind the near plane have no usable place on the screen, so a box that straddles it
    // counts as showing everywhere.
    if (behind > 0) return Rect{Vec2(0), Vec2(1)};
    return cellsBehind(seen);
}

std::optional<Rect> OcclusionMap::cellsBehind(const Bounds& seen) const {
    // A cell wider each way, before and after, since the map knows only the middles of its cells.
    const int left = cellFrom(seen.min.x - 1, kSize.x);
    const int right = cellFrom(seen.max.x + 1, kSize.x);
    const int top = cellFrom(seen.max.y + 1, kSize.y);
    // The whole box is judged by its nearest corner. At a distance of 10 this is 0.102, so only
    // surfaces nearer than about 9.8 hide it.
    const float nearest = seen.max.z * kOcclusionSlack;

    glm::ivec2 low = kSize;
    glm::ivec2 high(-1);
    for (int y = cellFrom(seen.min.y - 1, kSize.y); y < top; ++y) {
        const float* row = &nearness_[y * kSize.x];
        int first = left;
        while (first < right && row[first] >= nearest) ++first;
        if (first >= right) continue;
        // Stops at the rightmost column found so far, since cells up to there cannot widen the
        // result.
        int last = right - 1;
        while (last > high.x && row[last] >= nearest) --last;
        low = glm::min(low, {first, y});
        high = glm::max(high, {last, y});
    }
    if (high.y < 0) return std::nullopt;
    // Reaches out to the middles of the neighbouring cells, so the area can extend slightly past
    // the screen, as far as -1/127.
    return Rect{Vec2(low - 1) / Vec2(kSize - 1), Vec2(high + 1) / Vec2(kSize - 1)};
}

} // namespace od
