/*
 * Ties loads to nodes by storing their handles in an AddressCell, which releases them when its
 * node is destroyed.
 */
#include "core/assets/AddressableUtils.h"

#include "core/assets/AddressCell.h"
#include "engine/scene/Node.h"

namespace Velmora::AddressableUtils {

InstanceHandle AsyncLoadAsSceneObject(std::string_view address, Node* parent)
{
    const InstanceHandle load = Assets::InstantiateAsync(address, parent);
    // The cell sits on the new instance itself, which exists only once the load is done; a load
    // without a result has no node to carry the handle.
    load.OnCompleted([](const InstanceHandle& done) {
        if (const Ref<Node> instance = done.Result()) {
            instance->GetOrAdd<AddressCell>().SetHandle(done);
        }
    });
    return load;
}

Handle AsyncLoadAny(Node& owner, std::string_view address)
{
    const Handle load = Assets::LoadAnyAsync(address);
    // Stored at once, while the load may still be running, so destroying the owner releases an
    // unfinished load too.
    owner.GetOrAdd<AddressCell>().AddReferenceHandle(load);
    return load;
}

}  // namespace Velmora::AddressableUtils
