/*
 * Derives an asset's name from its address.
 */
#include "engine/base/Asset.h"

namespace Velmora {

void Asset::SetAddress(std::string address)
{
    _address = std::move(address);
    _name = AssetNameOf(_address);
}

std::string_view AssetNameOf(std::string_view address)
{
    // Without a slash, `npos + 1` wraps to 0 and the whole address is kept.
    const std::string_view file = address.substr(address.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace Velmora
