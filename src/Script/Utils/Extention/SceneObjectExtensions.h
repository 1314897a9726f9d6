// Giving a node what it lacks: a component, or its text.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Velmora::SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(Node& node)
{
    return node.GetOrAdd<T>();
}

/// The node's label, if it has one, shows the entry from now on and follows the language.
inline void SetLocalizedString(const Node& node, std::string_view key, std::vector<std::string> arguments = {})
{
    if (auto* label = node.Get<Label>()) {
        label->SetKey(key, std::move(arguments));
    }
}

}  // namespace Velmora::SceneObjectExtensions
