/*
 * Works out how much room nodes ask for and runs the controllers that act on it. Enabled
 * controllers register themselves with the interface, while Rebuild collects those of one tree,
 * and Run sorts whichever it is given before its two passes.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Interface.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Velmora {
namespace {

int DepthOf(const Node& node)
{
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

void LayoutController::OnEnable()
{
    Interface::Get()._layouts.push_back(this);
}

void LayoutController::OnDisable()
{
    std::erase(Interface::Get()._layouts, this);
}

LayoutSize Layout::Measure(const Node& node, LayoutAxis axis)
{
    LayoutSize size;
    for (const auto& component : node.Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component.get());
        if (source && component->IsEnabled()) {
            const LayoutSize asked = source->Measure(axis);
            size = {std::max(size.Min, asked.Min), std::max(size.Preferred, asked.Preferred),
                    std::max(size.Flexible, asked.Flexible)};
        }
    }
    // Comes after the merge, so the element can also lower what the components ask for.
    if (const auto* element = node.Get<LayoutElement>(); element && element->IsEnabled()) {
        size = element->Override(size, axis);
    }
    // An override may leave a minimum of 50 above a preferred 30; the preferred size then becomes
    // 50.
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

void Layout::Rebuild(Node& root)
{
    std::vector<LayoutController*> controllers = root.GetAllInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    Run(controllers);
}

void Layout::Run(std::span<LayoutController* const> controllers)
{
    std::vector<std::pair<int, LayoutController*>> ordered;
    ordered.reserve(controllers.size());
    for (LayoutController* controller : controllers) {
        // Doubling the depth leaves a place for the fitter: at depth 2 a fitter ranks 4 and a
        // group 5, ahead of any fitter at depth 3, which ranks 6.
        ordered.emplace_back(2 * DepthOf(controller->GetNode()) + (controller->SizesItself() ? 0 : 1), controller);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        for (const auto& [rank, controller] : ordered) {
            controller->Arrange(axis);
        }
    }
}

void Layout::SetLength(RectTransform& rect, LayoutAxis axis, float length)
{
    constexpr float Rounding = 1e-3f;
    const float growth = length - Along(rect.Size(), axis);
    if (std::abs(growth) > Rounding) {
        Vec2 sizeDelta = rect.SizeDelta();
        // Only the difference is added, so the part that comes from the anchors stays: going from
        // 120 to 150 turns a delta of 20 into 50.
        Along(sizeDelta, axis) += growth;
        rect.SetSizeDelta(sizeDelta);
    }
}

}  // namespace Velmora
