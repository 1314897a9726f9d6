// Operations on nodes and components that may be gone already. Where one takes an `Object`, it takes either.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Node.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Velmora::Script::Utils::ExtentionHelper {

Layer S_UILayer();

/// Whether the node has one of the names. An empty name never matches.
bool IsNameEquals(const Node& node, std::initializer_list<std::string_view> names);
/// The name without "(Clone)" or "(Instance)".
std::string InstantiatedGetOrgName(std::string_view name);
std::string GetFormattedName(const Node& node);
void ResetToFormattedName(Node& node);

/// A node itself, or a component's node.
Node* GetRelativeGo(Ref<Object> object);
bool TrySetActive(Ref<Object> object, bool isActive);

/// A component goes alone.
void DestroySelf(Ref<Object> object);
void DestroySelfImmediate(Ref<Object> object);
/// A node leaves its parent first.
void DestroySelfEvenDontDestroy(Ref<Object> object);
/// A component takes its node with it.
void DestroyRelativeGo(Ref<Object> object);
void SafeDestroySelf(Ref<Node> node);

template <class T>
T* SafeGetComponent(Ref<Object> object)
{
    const Node* node = GetRelativeGo(object);
    return node ? node->Get<T>() : nullptr;
}

template <class T>
void DestroyComponent(Component& sibling)
{
    DestroySelf(sibling.GetNode().Get<T>());
}

/// A copy whose name ends in "(Clone)".
Node& Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);

Node* GetRootTransform(Node& node, bool isRootContainSelf);
bool IsRootInHierarchy(const Node& node);

/// The names from `top`, or from the root, down to the node.
std::string GetHierarchyPathFull(Ref<Node> node, const Node* top, bool isContainRootName, std::string_view separator,
                                 bool isContainSelfName);
std::string GetHierarchyPath(Ref<Node> node, std::string_view separator = "/", bool isContainSelfName = true);

/// True only for a stored 1.
bool PrefsGetBool(std::string_view key, bool defaultValue);
void PrefsSetBool(std::string_view key, bool value);

}  // namespace Velmora::Script::Utils::ExtentionHelper
