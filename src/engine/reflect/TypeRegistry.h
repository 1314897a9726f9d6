// Every component and kind of asset that content may name. They enter themselves, see Describe.h.
#pragma once

#include "engine/reflect/TypeInfo.h"

#include <deque>

namespace Velmora {

class Component;

struct ComponentType {
    std::string_view Name;
    std::type_index Type;
    const TypeInfo& (*Info)();
    std::unique_ptr<Component> (*Create)();
};

struct AssetType {
    std::string_view Name;
    std::type_index Type;
    /// Such as ".mat". Many types share ".asset", and their documents say which with the key "type".
    std::vector<std::string_view> Endings;
    /// The fields of a data asset; null for a type that reads its own bytes.
    const TypeInfo& (*Info)();
    std::shared_ptr<Asset> (*Read)(AssetBytes bytes, AssetResolver& assets);

    /// Whether a field that holds `type` can hold such an asset.
    bool IsA(std::type_index type) const;
};

namespace TypeRegistry {

/// The key with which a data asset's document names its type.
inline constexpr std::string_view TypeKey = "type";

const std::deque<ComponentType>& Components();
const ComponentType* FindComponent(std::string_view name);
const ComponentType* FindComponent(std::type_index type);

const std::deque<AssetType>& AssetTypes();
/// By the address's ending, and by `typeName` where several types share it.
const AssetType* FindAssetType(std::string_view address, std::string_view typeName = {});

/// Makes an asset from its compiled bytes. Throws `ContentError`.
std::shared_ptr<Asset> ReadAsset(std::string_view address, AssetBytes bytes, AssetResolver& assets);
/// Reads a compiled document into the described fields of `object`. Throws `ContentError`.
void ReadDocument(const TypeInfo& type, void* object, AssetBytes bytes, AssetResolver& assets);

bool Add(ComponentType type);
bool Add(AssetType type);

}  // namespace TypeRegistry
}  // namespace Velmora
