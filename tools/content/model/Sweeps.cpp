#include "content/model/Sweeps.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Content {
namespace {

/// Clockwise as seen from where the sweep is heading.
using Ring = std::vector<Vec3>;

/// `outline`, when given, tells which stretches of the rings are rounded corners.
void Join(Solid& solid, const Ring& from, const Ring& to, int softness, const Outline& outline = {})
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        const bool isRounding = !outline.empty() && outline[i].Soft;
        solid.AddFace({from[i], from[next], to[next], to[i]}, softness + (isRounding ? 1 : 0));
    }
}

void CapEnds(Solid& solid, const std::vector<Ring>& rings)
{
    solid.AddFace({rings.front().rbegin(), rings.front().rend()});
    solid.AddFace(rings.back());
}

Ring Raise(const Outline& outline, float y)
{
    Ring ring;
    for (const OutlinePoint& point : outline) {
        ring.emplace_back(point.Position.x, y, point.Position.y);
    }
    return ring;
}

void Cover(Solid& solid, const Outline& outline, float y, Side facing)
{
    for (const std::vector<Vec2>& piece : Fill(outline)) {
        Ring ring;
        for (const Vec2& point : piece) {
            ring.emplace_back(point.x, y, point.y);
        }
        if (facing == Side::Bottom) {
            std::reverse(ring.begin(), ring.end());
        }
        solid.AddFace(ring);
    }
}

void MakeClockwise(Outline& outline)
{
    if (ClockwiseArea(outline) < 0) {
        std::reverse(outline.begin(), outline.end());
    }
}

/// Starts half a side round, so that flat sides face the axes: four make a square, and a wheel rests on one.
Ring Circle(Vec3 center, Vec3 east, Vec3 north, int sides)
{
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = Pi + (static_cast<float>(i) + 0.5f) * 2 * Pi / static_cast<float>(sides);
        ring.push_back(center + east * std::sin(angle) + north * std::cos(angle));
    }
    return ring;
}

/// Bevels one end of an extrusion, from where the wall stops out to the cap at `y`.
void CloseEnd(Solid& solid, const Outline& outline, const Extrusion& how, Side end)
{
    const bool isTop = end == Side::Top;
    const float bevel = isTop ? how.TopBevel : how.BottomBevel;
    const auto heightAt = [&](float angle) {
        const float depth = bevel * (1 - std::sin(angle));
        return isTop ? how.Height - depth : depth;
    };
    Outline section = RoundClosed(outline, how.CornerSteps);
    Ring previous = Raise(section, heightAt(0));
    for (int step = 1; bevel > 0 && step <= how.BevelSteps; ++step) {
        const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(how.BevelSteps);
        section = RoundClosed(outline, how.CornerSteps, bevel * (1 - std::cos(angle)));
        const Ring ring = Raise(section, heightAt(angle));
        Join(solid, isTop ? previous : ring, isTop ? ring : previous, 1, section);
        previous = ring;
    }
    Cover(solid, section, isTop ? how.Height : 0, end);
}

}  // namespace

Solid Extrude(Outline outline, const Extrusion& how)
{
    MakeClockwise(outline);
    const Outline section = RoundClosed(outline, how.CornerSteps);
    Solid solid;
    Join(solid, Raise(section, how.BottomBevel), Raise(section, how.Height - how.TopBevel), 0, section);
    CloseEnd(solid, outline, how, Side::Bottom);
    CloseEnd(solid, outline, how, Side::Top);
    return solid;
}

Solid Flat(Outline outline, int cornerSteps)
{
    MakeClockwise(outline);
    Solid solid;
    Cover(solid, RoundClosed(outline, cornerSteps), 0, Side::Top);
    return solid;
}

Solid Turn(Outline profile, int sides, int cornerSteps)
{
    // Closed along the axis, a profile that climbs the outside runs anticlockwise.
    Outline section = profile;
    section.push_back({{0, profile.back().Position.y}});
    section.push_back({{0, profile.front().Position.y}});
    if (ClockwiseArea(section) > 0) {
        std::reverse(profile.begin(), profile.end());
    }
    profile = RoundOpen(profile, cornerSteps);

    std::vector<Ring> rings;
    for (const OutlinePoint& point : profile) {
        const float radius = point.Position.x;
        rings.push_back(Circle({0, point.Position.y, 0}, {radius, 0, 0}, {0, 0, radius}, sides));
    }
    Solid solid;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        Join(solid, rings[i - 1], rings[i], profile[i - 1].Soft ? 1 : 0);
    }
    CapEnds(solid, rings);
    return solid;
}

Solid Tube(const std::vector<TubePoint>& path, int sides, bool closed)
{
    constexpr float LeastMitre = 0.5f;
    const std::size_t count = path.size();
    const auto heading = [&](std::size_t stretch) {
        return glm::normalize(path[(stretch + 1) % count].Position - path[stretch].Position);
    };

    std::vector<Ring> rings;
    Vec3 along(0, 1, 0);
    Vec3 east(1, 0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 in = heading(i > 0 ? i - 1 : closed ? count - 1 : 0);
        const Vec3 out = i + 1 < count || closed ? heading(i) : in;
        const Vec3 tangent = glm::normalize(in + out);
        // Carrying the frame along by the least turn keeps the pipe from twisting.
        east = glm::normalize(Quat(along, tangent) * east);
        along = tangent;
        Ring ring = Circle(Vec3(0), east * path[i].Radius, glm::cross(east, along) * path[i].Radius, sides);

        // An elbow is wider across the bend, or the pipe would look pinched there.
        const Vec3 bend = glm::distance(in, out) > 1e-3f ? glm::normalize(out - in) : Vec3(0);
        const float widening = 1 / std::max(glm::dot(in, tangent), LeastMitre) - 1;
        for (Vec3& point : ring) {
            point += path[i].Position + bend * glm::dot(point, bend) * widening;
        }
        rings.push_back(std::move(ring));
    }

    Solid solid;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        Join(solid, rings[i], rings[(i + 1) % count], 0);
    }
    if (!closed) {
        CapEnds(solid, rings);
    }
    return solid;
}

}  // namespace Velmora::Content
