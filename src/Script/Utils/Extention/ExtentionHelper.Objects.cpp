/*
 * Works on nodes and components through a common object reference, finding out by cast which of
 * the two it was given. GetRelativeGo turns either into a node, and the activating and
 * node-destroying helpers build on it, so an empty reference falls through without effect. The
 * rest handles names of copies, cloning, hierarchy paths and booleans stored as integers.
 */
#include "Script/Utils/Extention/ExtentionHelper.Objects.h"

#include "Script/Utils/Extention/TransformExtention.h"
#include "Script/Utils/Global/TextUtils.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

namespace Velmora::Script::Utils::ExtentionHelper {

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";
constexpr std::string_view InstanceSuffix = "(Instance)";

// The action is called with the concrete type, so one generic lambda serves both. An empty
// reference, or an object of another kind, fails both casts and is passed over.
void WithNodeOrComponent(Ref<Object> object, auto action)
{
    if (auto* node = dynamic_cast<Node*>(object.Get())) {
        action(*node);
    } else if (auto* component = dynamic_cast<Component*>(object.Get())) {
        action(*component);
    }
}

}  // namespace

Layer S_UILayer()
{
    return Layer("UI");
}

bool IsNameEquals(const Node& node, std::initializer_list<std::string_view> names)
{
    return !node.Name().empty() && std::ranges::count(names, node.Name()) > 0;
}

std::string InstantiatedGetOrgName(std::string_view name)
{
    // A marker that is not found gives npos, the largest position, so the smaller result is the
    // first marker present, or the whole name if there is none. "Wheel (Clone)(Instance)" is cut
    // at 6 and trimmed to "Wheel"; text after the marker is dropped too.
    return std::string(TextUtils::TrimEnd(name.substr(0, std::min(name.find(InstanceSuffix), name.find(CloneSuffix)))));
}

std::string GetFormattedName(const Node& node)
{
    return InstantiatedGetOrgName(node.Name());
}

void ResetToFormattedName(Node& node)
{
    node.SetName(GetFormattedName(node));
}

Node* GetRelativeGo(Ref<Object> object)
{
    const auto* component = dynamic_cast<Component*>(object.Get());
    return component ? &component->GetNode() : dynamic_cast<Node*>(object.Get());
}

bool TrySetActive(Ref<Object> object, bool isActive)
{
    Node* node = GetRelativeGo(object);
    if (node) {
        node->SetActive(isActive);
    }
    // Tells whether there was a node to set, not whether its state changed.
    return node != nullptr;
}

void DestroySelf(Ref<Object> object)
{
    WithNodeOrComponent(object, [](auto& target) { target.Destroy(); });
}

void DestroySelfImmediate(Ref<Object> object)
{
    WithNodeOrComponent(object, [](auto& target) { target.DestroyNow(); });
}

void DestroySelfEvenDontDestroy(Ref<Object> object)
{
    if (auto* node = dynamic_cast<Node*>(object.Get())) {
        // Has to happen before the destruction, while the node can still be moved. A component
        // skips this and is destroyed where it is.
        node->SetParent(nullptr);
    }
    DestroySelf(object);
}

void DestroyRelativeGo(Ref<Object> object)
{
    SafeDestroySelf(GetRelativeGo(object));
}

void SafeDestroySelf(Ref<Node> node)
{
    if (node) {
        node->Destroy();
    }
}

Node& Instantiate(const Node& original, Node* parent, bool worldPositionStays)
{
    Node& copy = original.Clone(parent);
    // The suffix is added to the original's full name, so a copy of a copy ends in
    // "(Clone)(Clone)".
    copy.SetName(original.Name() + std::string(CloneSuffix));
    if (worldPositionStays) {
        TransformExtention::SyncWorldTransform(copy, original, true, true, false);
        // The local scale is divided by the parent's so that the world scale matches: an original
        // at 2 under a parent at 4 gets 0.5. Without a parent the divisor is 1.
        copy.SetLocalScale(original.WorldScale() / (parent ? parent->WorldScale() : Vec3(1)));
    }
    return copy;
}

// A node that is itself the root gives null unless it may count as its own root.
Node* GetRootTransform(Node& node, bool isRootContainSelf)
{
    return isRootContainSelf || node.Parent() ? &node.Root() : nullptr;
}

bool IsRootInHierarchy(const Node& node)
{
    return node.Parent() == nullptr;
}

std::string GetHierarchyPathFull(Ref<Node> node, const Node* top, bool isContainRootName, std::string_view separator,
                                 bool isContainSelfName)
{
    if (!node || node.Get() == top) {
        return {};
    }
    std::vector<std::string_view> names;
    // Climbs from the node upwards and stops once the name of the top node has been taken. If that
    // node is not an ancestor, the climb goes on to the root.
    for (const Node* step = isContainSelfName ? node.Get() : node->Parent(); step;
         step = step == top ? nullptr : step->Parent()) {
        names.push_back(step->Name());
    }
    if (!isContainRootName && !names.empty()) {
        // The last name gathered is the highest one. For a/b/c the list is c, b, a; dropping a and
        // joining backwards gives "b/c".
        names.pop_back();
    }
    return fmt::to_string(fmt::join(names.rbegin(), names.rend(), separator));
}

std::string GetHierarchyPath(Ref<Node> node, std::string_view separator, bool isContainSelfName)
{
    return GetHierarchyPathFull(node, nullptr, true, separator, isContainSelfName);
}

bool PrefsGetBool(std::string_view key, bool defaultValue)
{
    // The default matters just when the key is absent: a stored 2 reads as false even if the
    // default is true.
    return Platform::Preferences::Get().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsSetBool(std::string_view key, bool value)
{
    Platform::Preferences::Get().SetInt(key, value ? 1 : 0);
}

}  // namespace Velmora::Script::Utils::ExtentionHelper
