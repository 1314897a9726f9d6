// Holds the loads made for a node, and releases them when the node is destroyed.
#pragma once

#include "engine/assets/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Velmora {

class AddressCell final : public Component {
public:
    /// The load that made this node, if one did.
    const InstanceHandle& GetHandle() const { return _handle; }
    void SetHandle(InstanceHandle handle) { _handle = std::move(handle); }

    void AddReferenceHandle(Handle handle) { _referenceHandles.push_back(std::move(handle)); }
    /// Releases the handle, whether or not the cell held it.
    void RemoveReferenceHandle(Handle handle);
    void ReleaseReferenceHandles();

private:
    void OnDestroy() override;

    InstanceHandle _handle;
    std::vector<Handle> _referenceHandles;
};

}  // namespace Velmora
