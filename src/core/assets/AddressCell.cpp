/*
 * Releases the handles kept for a node, singly, as a group, or together with the node's own load
 * on destruction.
 */
#include "core/assets/AddressCell.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(AddressCell);

// Erases at most one matching entry, so a handle added twice stays listed once. Taking it by value
// keeps it usable after the erase, even if the caller passed a reference into the list.
void AddressCell::RemoveReferenceHandle(Handle handle)
{
    if (const auto held = std::ranges::find(_referenceHandles, handle); held != _referenceHandles.end()) {
        _referenceHandles.erase(held);
    }
    handle.Release();
}

void AddressCell::ReleaseReferenceHandles()
{
    // The list is emptied before the first release, so a release that leads back here finds
    // nothing to release twice.
    for (const Handle& handle : std::exchange(_referenceHandles, {})) {
        handle.Release();
    }
}

void AddressCell::OnDestroy()
{
    ReleaseReferenceHandles();
    _handle.Release();
}

}  // namespace Velmora
