/*
 * Solves line crossings with cross products and builds the polygon tests on wrapped corner pairs,
 * ignoring z.
 */
#include "framework/util/Tool.h"

namespace tessaline {
namespace {

double Cross(glm::dvec2 u, glm::dvec2 v) {
    return u.x * v.y - u.y * v.x;
}

Vec3 CornerAfter(std::span<const Vec3> polygon, std::size_t i) {
    // The last corner is followed by the first, which closes the polygon. An empty one must not
    // get here.
    return polygon[(i + 1) % polygon.size()];
}

}  // namespace

int Tool::GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& intersection) {
    const glm::dvec2 start(a), ab = glm::dvec2(b) - start, ac = glm::dvec2(c) - start;
    const glm::dvec2 cd = glm::dvec2(d) - glm::dvec2(c);
    const double determinant = Cross(ab, cd);
    if (determinant == 0) return 0;

    // Judged by the shares of the way: a rounded point could lie a hair beside a level or upright segment.
    const double alongAb = Cross(ac, cd) / determinant, alongCd = Cross(ac, ab) / determinant;
    // For (0,0)-(4,0) and (2,-1)-(2,3) the determinant is 16 and the shares are 0.5 and 0.25: they
    // cross at (2,0). With b at (1,0) the share of ab is 2, so the result is -1 with the same
    // point.
    intersection = {start + ab * alongAb, intersection.z};
    return alongAb >= 0 && alongAb <= 1 && alongCd >= 0 && alongCd <= 1 ? 1 : -1;
}

bool Tool::GetRectLineIntersect(std::span<const Vec3> corners, std::span<const Vec3> corners1) {
    Vec3 point;
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = 0; j < corners1.size(); ++j)
            if (GetIntersection(corners[i], CornerAfter(corners, i), corners1[j], CornerAfter(corners1, j), point) == 1)
                return true;
    // Also the result when one polygon lies wholly within the other.
    return false;
}

bool Tool::IsPointInPolygon(Vec3 p, std::span<const Vec3> vertexs) {
    bool inside = false;
    for (std::size_t i = 0; i < vertexs.size(); ++i) {
        const Vec3& from = vertexs[i];
        const Vec3 to = CornerAfter(vertexs, i);
        // A level edge never spans, so the division below cannot be by zero.
        const bool spans = (p.y >= from.y) != (p.y >= to.y);
        if (spans && p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

}  // namespace tessaline
