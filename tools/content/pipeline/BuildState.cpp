/*
 * Keeps the state of a run as MessagePack, with a JSON form for each type that it holds. Anything
 * that cannot be read back yields an empty state, which costs a full compile but no fault.
 */
#include "content/pipeline/BuildState.h"

#include "content/pipeline/ObjectStore.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Velmora::Content {

static void to_json(nlohmann::json& json, const Location& location)
{
    // A place is stored as a pair, such as ["a.yaml", 3].
    json = nlohmann::json::array({location.File, location.Line});
}

static void from_json(const nlohmann::json& json, Location& location)
{
    location = Location::In(json.at(0).get<std::string>(), json.at(1));
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reference, To, Name, AssetType, Where)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, Address, AssetType, Digest, IsCached, References, Where)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Unit, Version, Inputs, Products)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BuildState, Units, Bundles)

BuildState BuildState::Load(const std::filesystem::path& file)
{
    try {
        // A missing file becomes empty bytes, which the parser refuses. A file that lacks a field
        // listed above fails the same way.
        return nlohmann::json::from_msgpack(Platform::Files::ReadBytes(file).value_or(Bytes()));
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void BuildState::Save(const std::filesystem::path& file) const
{
    ReplaceFile(file, nlohmann::json::to_msgpack(*this));
}

}  // namespace Velmora::Content
