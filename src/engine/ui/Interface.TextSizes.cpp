// Words on controls side by side: two buttons in a row, a column of choices, the rows of a list.
#include "engine/ui/Interface.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <map>

namespace Velmora {
namespace {

/// Where a label lies inside its control, and the size that it was given. Controls made from one template have their
/// labels in the same roles, whatever the words are.
using Role = std::pair<std::string, float>;
using Roles = std::map<Role, std::vector<Label*>>;

void AddLabel(Node& node, const std::string& place, Roles& roles)
{
    Label* label = node.Get<Label>();
    if (label && label->IsEnabled() && label->Shrinks()) {
        roles[{place, label->FontSize()}].push_back(label);
    }
}

/// A control within the control has words of its own.
void AddLabelsBelow(const Node& node, const std::string& place, Roles& roles)
{
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.IsActive() && !child.Get<Control>()) {
            const std::string childPlace = place + '/' + child.Name();
            AddLabel(child, childPlace, roles);
            AddLabelsBelow(child, childPlace, roles);
        }
    }
}

}  // namespace

void Interface::ShareTextSizes()
{
    std::vector<std::pair<const Node*, Control*>> controls;
    for (Control* control : _controls) {
        if (const Node* parent = control->GetNode().Parent()) {
            controls.emplace_back(parent, control);
        }
    }
    std::ranges::sort(controls, {}, [](const auto& entry) { return entry.first; });

    std::vector<Ref<Label>> matched;
    for (auto siblings = controls.begin(); siblings != controls.end();) {
        const auto end = std::find_if(siblings, controls.end(),
                                      [parent = siblings->first](const auto& entry) { return entry.first != parent; });
        Roles roles;
        for (auto entry = siblings; end - siblings > 1 && entry != end; ++entry) {
            AddLabel(entry->second->GetNode(), "", roles);
            AddLabelsBelow(entry->second->GetNode(), "", roles);
        }
        for (const auto& [role, labels] : roles) {
            if (labels.size() < 2) {
                continue;
            }
            float shared = role.second;
            for (const Label* label : labels) {
                shared = std::min(shared, label->FittingSize());
            }
            for (Label* label : labels) {
                label->SetLargestSize(shared);
                matched.emplace_back(label);
            }
        }
        siblings = end;
    }

    for (const Ref<Label>& label : _matchedLabels) {
        if (label && std::ranges::find(matched, label) == matched.end()) {
            label->SetLargestSize(std::nullopt);
        }
    }
    _matchedLabels = std::move(matched);
}

}  // namespace Velmora
