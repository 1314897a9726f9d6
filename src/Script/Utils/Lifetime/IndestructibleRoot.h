// The node that outlives every scene. Roots are parked under it by name, so a later scene's copy is recognised.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace Velmora::Script::Utils::ExtentionHelper {

/// Made on first use.
Node& S_IndestructibleRootTf();
/// Takes everything parked with it.
void S_DestroyIndestructibleRoot();

/// With `adjustPath`, a leading "/" is ignored.
Node* FindTfInIndestructibleRoot(std::string_view path, bool adjustPath = true);

struct ParkingOptions {
    /// Without it the root survives scene loads on its own, and is not known by name.
    bool IsSetToManagedRoot = true;
    bool IsLogError = true;
    /// A root of the same name that was parked earlier is destroyed, rather than this one refused.
    bool IsReplaceWhenDuplicate = false;
};

/// Parks the node's topmost ancestor. False when that is parked already, or its name is taken.
bool SetRootIndestructible(Ref<Node> node, ParkingOptions options = {});

enum class ParkingState { Free, Parked, NameTaken };

/// A name stays taken after its holder has been destroyed, until it is removed or replaced.
ParkingState IsManagedIndestructibleRoot(Node& node, bool isLogError = false);
void AddManagedIndestructibleRoot(Node& root);
/// The node is detached and switched off.
void RemoveManagedIndestructibleRoot(const std::string& rootName, bool isDestroy);

/// Starts a routine that goes on after `owner` is destroyed. Nothing starts if it is gone already.
RoutineHandle GameStartRoutine(Ref<Component> owner, Routine routine);

}  // namespace Velmora::Script::Utils::ExtentionHelper
