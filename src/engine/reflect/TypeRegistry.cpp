/*
 * Keeps the process-wide tables of component and asset types, and reads compiled bytes through
 * them. Registration appends to a deque, and for components also files a pointer to the new entry
 * under its name and its C++ type. An asset's type is found from its address, with a look into its
 * document where the ending is shared, and that type's own reader then makes the object.
 */
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Velmora {
namespace {

constexpr std::string_view SharedEnding = ".asset";

struct Tables {
    // A deque, because appending leaves its elements where they are, and both indexes below hold
    // pointers to them.
    std::deque<ComponentType> components;
    std::unordered_map<std::string_view, const ComponentType*> componentsByName;
    std::unordered_map<std::type_index, const ComponentType*> componentsByType;
    std::deque<AssetType> assets;
};

Tables& All()
{
    // Made on the first call, so a type that registers during static initialisation finds the
    // tables ready whatever the order.
    static Tables tables;
    return tables;
}

template <class Key>
const ComponentType* Lookup(const std::unordered_map<Key, const ComponentType*>& table, Key key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

std::string DeclaredType(AssetBytes bytes, AssetResolver& assets)
{
    const nlohmann::ordered_json document = ParseDocument(bytes);
    const std::optional<FieldValue> type = FieldValue(document, assets).Member(TypeRegistry::TypeKey);
    return std::string(type ? type->AsText() : "");
}

}  // namespace

bool AssetType::IsA(std::type_index type) const
{
    // Without `Info` there is no lineage to ask, so such a type matches only itself and `Asset`.
    return type == Type || type == typeid(Asset) || (Info && Info().IsA(type));
}

const std::deque<ComponentType>& TypeRegistry::Components()
{
    return All().components;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name)
{
    return Lookup(All().componentsByName, name);
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type)
{
    return Lookup(All().componentsByType, type);
}

const std::deque<AssetType>& TypeRegistry::AssetTypes()
{
    return All().assets;
}

const AssetType* TypeRegistry::FindAssetType(std::string_view address, std::string_view typeName)
{
    for (const AssetType& type : AssetTypes()) {
        for (const std::string_view ending : type.Endings) {
            // The first registered match wins. A shared ending must match by name too, so the
            // search goes on past the other types that use it.
            if (address.ends_with(ending) && (ending != SharedEnding || type.Name == typeName)) {
                return &type;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> TypeRegistry::ReadAsset(std::string_view address, AssetBytes bytes, AssetResolver& assets)
{
    // Only the shared ending costs a parse here; any other address is settled by its ending alone.
    const AssetType* type = FindAssetType(address, address.ends_with(SharedEnding) ? DeclaredType(bytes, assets) : "");
    if (!type) {
        throw ContentError("unknown kind of asset");
    }
    std::shared_ptr<Asset> asset = type->Read(bytes, assets);
    if (!asset) {
        throw ContentError(fmt::format("not a readable {}", type->Name));
    }
    asset->SetAddress(std::string(address));
    return asset;
}

void TypeRegistry::ReadDocument(const TypeInfo& type, void* object, AssetBytes bytes, AssetResolver& assets)
{
    const nlohmann::ordered_json document = ParseDocument(bytes);
    // The type key is passed over because it names the type and is not one of its fields.
    type.Read(object, FieldValue(document, assets), TypeKey);
}

bool TypeRegistry::Add(ComponentType type)
{
    // The indexes must point at the stored element, since the parameter is gone when this returns.
    const ComponentType& added = All().components.emplace_back(type);
    All().componentsByType.emplace(added.Type, &added);
    // `emplace` keeps the earlier entry when the name is taken, and the result is then false.
    const bool isNew = All().componentsByName.emplace(added.Name, &added).second;
    assert(isNew && "two components share a name");
    return isNew;
}

bool TypeRegistry::Add(AssetType type)
{
    All().assets.push_back(std::move(type));
    return true;
}

}  // namespace Velmora
