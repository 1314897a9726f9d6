/*
 * Keeps one node alive across scenes, with a map of parked roots by name in a component on it.
 * Nearly every function reaches it through `Parked`, which makes it when absent, so even a query
 * can create it. `SetRootIndestructible` asks for the state of the topmost ancestor, clears the
 * name if replacing is allowed, and then parks.
 */
#include "Script/Utils/Lifetime/IndestructibleRoot.h"

#include "platform/base/Log.h"

#include <map>

namespace Velmora::Script::Utils::ExtentionHelper {

namespace {

/// Sits on the indestructible root, so what it knows goes when the root does.
struct ParkedRoots final : Component {
    std::map<std::string, Ref<Node>> ByName;
};

Ref<ParkedRoots> s_parked;

ParkedRoots& Parked()
{
    if (!s_parked) {
        Node& root = Node::Create("IndestructibleRoot");
        root.KeepAcrossScenes();
        s_parked = root.Add<ParkedRoots>();
        // A parked node's topmost ancestor is this root. Listing the root under its own name makes
        // `IsManagedIndestructibleRoot` report such a node as parked.
        s_parked->ByName[root.Name()] = root;
    }
    return *s_parked;
}

}  // namespace

Node& S_IndestructibleRootTf()
{
    return Parked().GetNode();
}

void S_DestroyIndestructibleRoot()
{
    // The reference is cleared before the node is destroyed, so a call to `Parked` meanwhile makes
    // a new root instead of using the dying one. With no root there is nothing to do, and none is
    // made.
    if (const Ref<ParkedRoots> parked = std::exchange(s_parked, nullptr)) {
        parked->GetNode().Destroy();
    }
}

Node* FindTfInIndestructibleRoot(std::string_view path, bool adjustPath)
{
    return S_IndestructibleRootTf().Find(path.substr(adjustPath && path.starts_with('/') ? 1 : 0));
}

bool SetRootIndestructible(Ref<Node> node, ParkingOptions options)
{
    if (!node) {
        return false;
    }
    Node& root = node->Root();
    if (!options.IsSetToManagedRoot) {
        root.KeepAcrossScenes();
        return true;
    }

    const ParkingState state = IsManagedIndestructibleRoot(root, options.IsLogError);
    const bool replaces = state == ParkingState::NameTaken && options.IsReplaceWhenDuplicate;
    if (replaces) {
        // Must precede the adding below, which overwrites the map entry: the earlier holder would
        // otherwise stay under the root with no name to find it by.
        RemoveManagedIndestructibleRoot(root.Name(), true);
        if (options.IsLogError) {
            Log::Error("replace last kept IndestructibleRoot {}", node->Name());
        }
    } else if (state != ParkingState::Free) {
        return false;
    }
    AddManagedIndestructibleRoot(root);
    return true;
}

ParkingState IsManagedIndestructibleRoot(Node& node, bool isLogError)
{
    const Node& root = node.Root();
    const auto& byName = Parked().ByName;
    // Compares identity before names, because a parked root also finds its own name in the map.
    if (std::ranges::any_of(byName, [&root](const auto& entry) { return entry.second.Get() == &root; })) {
        return ParkingState::Parked;
    }
    if (!byName.contains(root.Name())) {
        return ParkingState::Free;
    }
    if (isLogError) {
        Log::Error("{}(rootName={}) already have managed indestructible root with same name but different object",
                   node.Name(), root.Name());
    }
    return ParkingState::NameTaken;
}

void AddManagedIndestructibleRoot(Node& root)
{
    // The root itself may be passed, and must not become its own parent.
    if (&root != &S_IndestructibleRootTf()) {
        root.SetParent(&S_IndestructibleRootTf());
    }
    Parked().ByName[root.Name()] = root;
}

void RemoveManagedIndestructibleRoot(const std::string& rootName, bool isDestroy)
{
    // Extracting frees the name even when its holder is gone. An unknown name gives an empty
    // handle, and nothing more happens.
    const auto entry = Parked().ByName.extract(rootName);
    if (Node* root = entry ? entry.mapped().Get() : nullptr) {
        root->SetParent(nullptr);
        root->SetActive(false);
        if (isDestroy) {
            root->Destroy();
        }
    }
}

RoutineHandle GameStartRoutine(Ref<Component> owner, Routine routine)
{
    // The routine is started on the parked component, and `owner` is only checked at this moment.
    return owner ? Parked().StartRoutine(std::move(routine)) : RoutineHandle();
}

}  // namespace Velmora::Script::Utils::ExtentionHelper
