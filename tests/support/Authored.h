// Small assets written out inside a test.
#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Velmora {

/// Reads compiled documents, given as JSON. Later ones can refer to earlier ones by address.
class Authored final : private AssetResolver {
public:
    template <class T>
    std::shared_ptr<T> Add(const std::string& address, std::string_view json)
    {
        const auto bytes = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
        return std::dynamic_pointer_cast<T>(_assets[address] = TypeRegistry::ReadAsset(address, bytes, *this));
    }

private:
    std::shared_ptr<Asset> Resolve(std::string_view address) override { return _assets[std::string(address)]; }

    std::map<std::string, std::shared_ptr<Asset>> _assets;
};

}  // namespace Velmora
