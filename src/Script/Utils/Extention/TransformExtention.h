// Placing nodes, and walking up and down their tree.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <vector>

/// A walk ends with false as soon as its visitor answers false.
namespace Velmora::Script::Utils::TransformExtention {

inline constexpr int C_UnLimitedDepth = -1;

enum class EAxis { X, Y, Z };

Node* SafeGetChild(const Node& node, int childIndex);
void DestroyAllChildren(Node& node, bool deactivateFirst = false, bool detachAfter = false);

void SyncWorldTransform(Node& to, const Node& from, bool isSyncPosition, bool isSyncRotation, bool isSyncLocalScale);
void SyncLocalTransform(Node& to, const Node& from, bool isSyncPosition, bool isSyncRotation, bool isSyncLocalScale);

/// Replaces the given parts of the world position.
void SetPosition(Node& node, std::optional<float> x, std::optional<float> y, std::optional<float> z);
void SetPositionAxis(Node& node, EAxis axis, float value);
void SetLocalPositionAxis(Node& node, EAxis axis, float value);
void SetPositionX(Node& node, float x);
void SetPositionY(Node& node, float y);
void SetPositionZ(Node& node, float z);
void SetLocalPosZero(Node& node);

/// Where a downward walk stands.
struct Visit {
    Node& Visited;
    /// 0 at the walk's start.
    int Depth;
    int ChildIndex;
};

struct TraverseConfig {
    bool IsSkipDeeperOfThisTf = false;
    bool IsStopTraverse = false;
};

struct Walk {
    bool IsContainSelf = true;
    bool IsReverseTraverse = false;
    int MaxDepth = C_UnLimitedDepth;
    /// Receives the child indexes from the start down to the visited node. A walk that stops leaves them there.
    std::vector<int>* StackIndex = nullptr;
};

/// Depth first, a node before its children.
bool TraverseTransformsFullFuncConfig(Node& start, const std::function<TraverseConfig(const Visit&)>& visit,
                                      const Walk& walk = {});
bool TraverseTransformsFullFunc(Node& start, const std::function<bool(const Visit&)>& visit, const Walk& walk = {});
bool TraverseTransforms(Node& start, const std::function<bool(Node&)>& visit, const Walk& walk = {});
bool TraverseParents(Node& start, const std::function<bool(Node&)>& visit, bool isContainSelf);

/// In the order they were attached.
template <class T>
std::vector<T*> GetComponents(const Node& node)
{
    std::vector<T*> matches;
    for (const auto& component : node.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

/// `visit(const Visit&, T&, int componentIndex)`. A reverse walk takes each node's components in reverse too.
template <class T>
bool TraverseComponentsFullFunc(Node& start, auto visit, const Walk& walk = {})
{
    const auto visitNode = [&](const Visit& place) {
        const std::vector<T*> components = GetComponents<T>(place.Visited);
        const int count = static_cast<int>(components.size());
        for (int step = 0; step < count; ++step) {
            const int index = walk.IsReverseTraverse ? count - 1 - step : step;
            if (!visit(place, *components[index], index)) {
                return false;
            }
        }
        return true;
    };
    return TraverseTransformsFullFunc(start, visitNode, walk);
}

/// Turns a visitor of components into one of nodes.
template <class T>
auto EachComponent(auto visit)
{
    return [visit](Node& node) {
        return std::ranges::all_of(GetComponents<T>(node), [&](T* each) { return visit(*each); });
    };
}

template <class T>
bool TraverseComponents(Node& start, auto visit, const Walk& walk = {})
{
    return TraverseTransforms(start, EachComponent<T>(visit), walk);
}

template <class T>
bool TraverseComponentsInParent(Node& start, auto visit, bool isContainSelf)
{
    return TraverseParents(start, EachComponent<T>(visit), isContainSelf);
}

template <class T>
T* FindComponentInParents(Node& start, bool isContainSelf, const std::function<bool(T&)>& predicate = {})
{
    T* found = nullptr;
    const auto goOn = [&](T& component) {
        found = !predicate || predicate(component) ? &component : nullptr;
        return !found;
    };
    TraverseComponentsInParent<T>(start, goOn, isContainSelf);
    return found;
}

}  // namespace Velmora::Script::Utils::TransformExtention
