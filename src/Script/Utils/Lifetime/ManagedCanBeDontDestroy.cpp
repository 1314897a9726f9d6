/*
 * Settles at creation whether this copy of a node may live: OnCreate asks StartAwake, which parks
 * the root if IsIndestructible is set, and goes on to InnerAwake only on true, while a refused
 * copy is switched off and destroyed.
 */
#include "Script/Utils/Lifetime/ManagedCanBeDontDestroy.h"

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(ManagedCanBeDontDestroy);

void ManagedCanBeDontDestroy::Describe(TypeBuilder<ManagedCanBeDontDestroy>& type)
{
    type.Field("IsIndestructible", &ManagedCanBeDontDestroy::IsIndestructible)
        .Field("IsLogSetRootIndestructibleError", &ManagedCanBeDontDestroy::IsLogSetRootIndestructibleError)
        .Field("IsReplaceWhenDuplicate", &ManagedCanBeDontDestroy::IsReplaceWhenDuplicate);
}

void ManagedCanBeDontDestroy::OnCreate()
{
    if (StartAwake()) {
        InnerAwake();
    }
}

bool ManagedCanBeDontDestroy::StartAwake()
{
    const ExtentionHelper::ParkingOptions options{.IsLogError = IsLogSetRootIndestructibleError,
                                                  .IsReplaceWhenDuplicate = IsReplaceWhenDuplicate};
    // With IsIndestructible unset the helper is never called, so nothing is parked and the start
    // goes on.
    if (!IsIndestructible || ExtentionHelper::SetRootIndestructible(GetNode(), options)) {
        return true;
    }
    GetNode().SetActive(false);
    GetNode().Destroy();
    return false;
}

}  // namespace Velmora::Script::Utils
