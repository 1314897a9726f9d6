/*
 * Registers JSON files as text assets and copies their bytes into a string without parsing them.
 */
#include "engine/assets/TextAsset.h"

#include "engine/reflect/Describe.h"
#include "platform/base/Bytes.h"

namespace Velmora {

VELMORA_ASSET(TextAsset, ".json");

std::shared_ptr<TextAsset> TextAsset::Read(AssetBytes bytes, AssetResolver&)
{
    return std::make_shared<TextAsset>(std::string(AsText(bytes)));
}

}  // namespace Velmora
