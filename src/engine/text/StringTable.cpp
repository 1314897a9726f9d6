/*
 * Reads a locale's texts from MessagePack and finds them by key.
 */
#include "engine/text/StringTable.h"

#include "engine/reflect/Describe.h"

#include <nlohmann/json.hpp>

namespace Velmora {

VELMORA_ASSET(StringTable, ".strings");

std::shared_ptr<StringTable> StringTable::Read(AssetBytes bytes, AssetResolver&)
{
    try {
        return std::make_shared<StringTable>(nlohmann::json::from_msgpack(bytes.begin(), bytes.end()).get<Entries>());
    } catch (const nlohmann::json::exception&) {
        throw ContentError("the string table is damaged");
    }
}

const std::string* StringTable::Find(std::string_view key) const
{
    // The map's transparent comparison takes the view without building a string.
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

}  // namespace Velmora
