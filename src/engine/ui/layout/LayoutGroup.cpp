/*
 * Turns the children that take part into items with a measured size, and the items into slots with
 * a start and a length. Measure adds the items up for whoever sizes the group, while Arrange
 * divides the group's present length among them. Along the group's direction the children share
 * the room; across it each gets the whole width between the paddings. The slots of the last pass
 * are kept for each axis, and a child's rectangle is written only where its slot differs from the
 * one kept.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Velmora {
namespace {

// An element that is disabled cannot take its node out of the line, even with Ignore set.
bool TakesPart(const Node& child)
{
    const auto* element = child.Get<LayoutElement>();
    return child.IsActive() && child.HasRect() && !(element && element->IsEnabled() && element->Ignore);
}

/// What a child that sizes itself comes to. Its fitter would otherwise run only after the group.
LayoutSize OwnSize(Node& child, LayoutAxis axis)
{
    if (auto* fitter = child.Get<SizeFitter>(); fitter && fitter->IsEnabled()) {
        fitter->Arrange(axis);
    }
    const float length = Along(child.GetRect().Size(), axis);
    // With minimum and preferred size equal, SlotIn always comes back to the child's own length,
    // however much room there is.
    return {length, length};
}

/// Anchors a rectangle to its parent's left or top edge, with its own such edge `start` away from it.
void Pin(RectTransform& rect, LayoutAxis axis, float start, float length)
{
    const bool isAcross = axis == LayoutAxis::Horizontal;
    RectTransform::Placement placement = rect.GetPlacement();
    const float pivot = Along(placement.Pivot, axis);
    Along(placement.AnchorMin, axis) = Along(placement.AnchorMax, axis) = isAcross ? 0 : 1;
    Along(placement.SizeDelta, axis) = length;
    // The anchored position is that of the pivot, and it is negative downwards from the top edge.
    // With a start of 10, a length of 40 and a pivot of 0.5 it is 30 across and -30 down.
    Along(placement.AnchoredPosition, axis) = isAcross ? start + length * pivot : -start - length * (1 - pivot);
    rect.SetPlacement(placement);
}

}  // namespace

VELMORA_COMPONENT(Row);
VELMORA_COMPONENT(Column);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Field("Padding", &LayoutGroup::Padding)
        .Field("Spacing", &LayoutGroup::Spacing)
        .Field("Align", &LayoutGroup::Align)
        .Field("VAlign", &LayoutGroup::VAlign)
        .Field("ControlWidth", &LayoutGroup::ControlWidth)
        .Field("ControlHeight", &LayoutGroup::ControlHeight)
        .Field("ExpandWidth", &LayoutGroup::ExpandWidth)
        .Field("ExpandHeight", &LayoutGroup::ExpandHeight);
}

void Row::Describe(TypeBuilder<Row>& type)
{
    type.Base<LayoutGroup>();
}

void Column::Describe(TypeBuilder<Column>& type)
{
    type.Base<LayoutGroup>();
}

LayoutSize LayoutGroup::Measure(LayoutAxis axis) const
{
    return Total(Items(axis), axis);
}

void LayoutGroup::Arrange(LayoutAxis axis)
{
    const std::vector<Item> items = Items(axis);
    const std::vector<Slot> slots = axis == _direction ? SlotsAlong(items, axis) : SlotsAcross(items, axis);
    std::vector<Slot>& known = _slots[static_cast<int>(axis)];
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot includes the child's id, so another child in the same place counts as a change
        // and is pinned too.
        if (i >= known.size() || known[i] != slots[i]) {
            Pin(items[i].Child->GetRect(), axis, slots[i].Start, slots[i].Length);
        }
    }
    known = slots;
}

std::vector<LayoutGroup::Item> LayoutGroup::Items(LayoutAxis axis) const
{
    const bool expands = axis == LayoutAxis::Horizontal ? ExpandWidth : ExpandHeight;
    std::vector<Item> items;
    for (Node* child : GetNode().Children()) {
        if (TakesPart(*child)) {
            LayoutSize size = Controls(axis) ? Layout::Measure(*child, axis) : OwnSize(*child, axis);
            // Expanding gives every child a weight of at least 1, even one whose size is not
            // controlled: that one keeps its length but gets a wider slot, which spreads the line
            // out.
            size.Flexible = std::max(size.Flexible, expands ? 1.0f : 0.0f);
            items.push_back({child, size});
        }
    }
    return items;
}

LayoutSize LayoutGroup::Total(const std::vector<Item>& items, LayoutAxis axis) const
{
    const auto combine = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    LayoutSize total;
    for (const auto& [child, size] : items) {
        total = {combine(total.Min, size.Min), combine(total.Preferred, size.Preferred),
                 combine(total.Flexible, size.Flexible)};
    }
    // The check for an empty line matters because the size is unsigned, and 0 - 1 would wrap round
    // to a huge count of gaps.
    const float gaps = axis == _direction && !items.empty() ? Spacing * static_cast<float>(items.size() - 1) : 0;
    const float fixed = TotalPadding(axis) + gaps;
    return {total.Min + fixed, total.Preferred + fixed, total.Flexible};
}

/// Everyone gets their minimum, then all grow alike towards what they prefer, then the flexible ones share the rest.
std::vector<LayoutGroup::Slot> LayoutGroup::SlotsAlong(const std::vector<Item>& items, LayoutAxis axis) const
{
    const LayoutSize total = Total(items, axis);
    const float length = Along(GetRect().Size(), axis);
    // With a total minimum of 100 and a total preferred size of 200, a length of 150 gives a
    // growth of 0.5: each item gets half of its own way to its preferred size, and nothing is
    // spare.
    const float growth = InverseLerp(total.Min, total.Preferred, length);
    const float spare = length - Lerp(total.Min, total.Preferred, growth);
    const bool isShared = total.Flexible > 0 && spare > 0;

    std::vector<Slot> slots;
    // Spare room that nobody shares shifts the whole line instead: 30 to spare at an alignment of
    // 0.5 starts it 15 further on.
    float start = LeadingPadding(axis) + (isShared ? 0 : spare * Alignment(axis));
    for (const Item& item : items) {
        const float share = isShared ? spare * item.Size.Flexible / total.Flexible : 0;
        const float room = Lerp(item.Size.Min, item.Size.Preferred, growth) + share;
        slots.push_back(SlotIn(item, axis, start, room));
        // Moves on by the room, not by the child's length, so a child shorter than its slot does
        // not pull the next one closer.
        start += room + Spacing;
    }
    return slots;
}

std::vector<LayoutGroup::Slot> LayoutGroup::SlotsAcross(const std::vector<Item>& items, LayoutAxis axis) const
{
    std::vector<Slot> slots;
    for (const Item& item : items) {
        slots.push_back(SlotIn(item, axis, LeadingPadding(axis), Along(GetRect().Size(), axis) - TotalPadding(axis)));
    }
    return slots;
}

LayoutGroup::Slot LayoutGroup::SlotIn(const Item& item, LayoutAxis axis, float start, float room) const
{
    const bool stretches = Controls(axis) && item.Size.Flexible > 0;
    // In a room of 100, a child that prefers 60 and does not stretch starts 20 in at an alignment
    // of 0.5. One with a minimum of 120 keeps it, starts at -10 and so sticks out equally on both
    // sides.
    const float length = std::max(item.Size.Min, stretches ? room : std::min(room, item.Size.Preferred));
    return {item.Child->Id(), start + (room - length) * Alignment(axis), length};
}

float LayoutGroup::LeadingPadding(LayoutAxis axis) const
{
    // The top padding leads on the vertical axis, because slots are measured downwards.
    return Along(Vec2(Padding.x, Padding.w), axis);
}

float LayoutGroup::TotalPadding(LayoutAxis axis) const
{
    return Along(Vec2(Padding.x + Padding.z, Padding.y + Padding.w), axis);
}

float LayoutGroup::Alignment(LayoutAxis axis) const
{
    return Along(Vec2(LeadingShare(Align), LeadingShare(VAlign)), axis);
}

}  // namespace Velmora
