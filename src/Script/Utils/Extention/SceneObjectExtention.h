// Finding nodes and components from a node or scene that may be gone.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Scene.h"

#include <span>
#include <string_view>
#include <vector>

namespace Velmora::Script::Utils {

namespace SceneObjectExtention {

/// The node at the path or, with a type, its component.
template <class T = Node>
T* SafeFind(Ref<Node> start, std::string_view path)
{
    return start ? start->Find<T>(path) : nullptr;
}

inline std::vector<Node*> SelectByName(std::span<Node* const> nodes, std::string_view name)
{
    std::vector<Node*> matches;
    std::ranges::copy_if(nodes, std::back_inserter(matches), [name](const Node* node) { return node->Name() == name; });
    return matches;
}

inline Node* FirstByName(std::span<Node* const> nodes, std::string_view name)
{
    const auto found = std::ranges::find(nodes, name, &Node::Name);
    return found == nodes.end() ? nullptr : *found;
}

}  // namespace SceneObjectExtention

namespace SceneExtention {

/// Among the scene's roots.
inline Node* FindGoByName(Ref<Scene> scene, std::string_view name)
{
    return scene ? SceneObjectExtention::FirstByName(scene->Roots(), name) : nullptr;
}

}  // namespace SceneExtention
}  // namespace Velmora::Script::Utils
