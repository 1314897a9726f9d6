/*
 * Turns the short forms of a rectangle into a full placement. A named anchor supplies the
 * defaults, explicit keys override them one by one, and the margin is then worked into position
 * and size axis by axis. Y points up: "top" has an anchor y of 1, so the bottom is the near side
 * of the vertical axis.
 */
#include "content/kinds/RectShorthand.h"

namespace Velmora::Content {

namespace {

struct Anchors {
    glm::vec2 Min;
    glm::vec2 Max;
};

// Accepts a name, a point or nothing, which means "center". A point becomes both corners, so it
// fixes the rectangle there and cannot stretch it.
Anchors ReadAnchor(const Value& anchor)
{
    static const std::pair<std::string_view, Anchors> named[] = {
        {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},        {"bottom", {{0.5, 0}, {0.5, 0}}},
        {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},      {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},        {"stretch-x", {{0, 0.5}, {1, 0.5}}},  {"stretch-y", {{0.5, 0}, {0.5, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    if (anchor.IsList()) {
        return {anchor.As<glm::vec2>(), anchor.As<glm::vec2>()};
    }
    const std::string name = anchor.IsNull() ? "center" : anchor.As<std::string>();
    std::vector<std::string_view> known;
    for (const auto& [knownName, anchors] : named) {
        if (knownName == name) {
            return anchors;
        }
        known.push_back(knownName);
    }
    anchor.FailUnknown("anchor", name, known);
}

}  // namespace

glm::vec4 ReadSides(const Value& sides)
{
    if (sides.IsNull() || sides.IsMap()) {
        sides.AllowKeys({"left", "top", "right", "bottom"});
        // Reordered so that element 0 or 1 is the near side of the x or y axis, and the element
        // two further on is its far side. ReadRect indexes the margin that way.
        return {sides.Get("left", 0.0f), sides.Get("bottom", 0.0f), sides.Get("right", 0.0f), sides.Get("top", 0.0f)};
    }
    if (sides.IsList() && sides.Items().size() == 2) {
        // [10, 5] becomes 10, 5, 10, 5: 10 at left and right, 5 at bottom and top.
        return {sides.As<glm::vec2>(), sides.As<glm::vec2>()};
    }
    const glm::vec4 clockwise = sides.As<glm::vec4>();
    // Authors write left, top, right, bottom, so [1, 2, 3, 4] becomes 1, 4, 3, 2.
    return {clockwise[0], clockwise[3], clockwise[2], clockwise[1]};
}

RectTransform::Placement ReadRect(const Value& rect)
{
    rect.AllowKeys(
        {"anchor", "anchorMin", "anchorMax", "pivot", "position", "x", "y", "size", "width", "height", "margin"});
    const Anchors anchors = ReadAnchor(rect.Optional("anchor"));
    const glm::vec2 position = rect.Get("position", glm::vec2(0));
    const glm::vec2 size = rect.Get("size", glm::vec2(0));
    RectTransform::Placement placement{
        .AnchorMin = rect.Get("anchorMin", anchors.Min),
        .AnchorMax = rect.Get("anchorMax", anchors.Max),
        .Pivot = rect.Get("pivot", (anchors.Min + anchors.Max) / 2.0f),
        .AnchoredPosition = {rect.Get("x", position.x), rect.Get("y", position.y)},
        .SizeDelta = {rect.Get("width", size.x), rect.Get("height", size.y)},
    };

    const glm::vec4 margin = ReadSides(rect.Optional("margin"));
    for (int axis = 0; axis < 2; ++axis) {
        const float before = margin[axis];
        const float after = margin[axis + 2];
        if (placement.AnchorMin[axis] != placement.AnchorMax[axis]) {
            // A size that a template gave for a fixed rectangle means nothing once it is told to stretch.
            const bool isFilling = anchors.Min[axis] != anchors.Max[axis];
            // On a stretched axis the size is relative to the distance between the anchors, so
            // margins make it smaller. With "stretch", a left margin of 10 and a right one of 20,
            // the size is -30 and the position moves by -5 at pivot 0.5.
            placement.SizeDelta[axis] = (isFilling ? 0 : placement.SizeDelta[axis]) - before - after;
            placement.AnchoredPosition[axis] += glm::mix(before, -after, placement.Pivot[axis]);
        } else if (placement.AnchorMin[axis] == 0) {
            placement.AnchoredPosition[axis] += before;
        } else if (placement.AnchorMin[axis] == 1) {
            placement.AnchoredPosition[axis] -= after;
        }
    }
    return placement;
}

}  // namespace Velmora::Content
