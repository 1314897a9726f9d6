// What all loadable content has in common.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora {

/// Held by `std::shared_ptr`, so it lasts as long as anyone uses it.
class Asset {
public:
    virtual ~Asset() = default;

    /// "Common/Icon/Coin.svg"; empty for an asset made by code.
    const std::string& Address() const { return _address; }
    /// "Coin".
    const std::string& Name() const { return _name; }

    /// Sets the name too.
    void SetAddress(std::string address);
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _address;
    std::string _name;
};

/// The last step of an address, without its ending.
std::string_view AssetNameOf(std::string_view address);

/// An authored address that is checked at build time but not loaded with its holder.
struct AssetRef {
    std::string Address;

    bool operator==(const AssetRef&) const = default;
};

/// An authored key of the string table, checked at build time.
struct StringKey {
    std::string Key;

    bool operator==(const StringKey&) const = default;
};

using AssetBytes = std::span<const std::uint8_t>;

/// Loads the assets that the one being read refers to.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// Empty when the load fails.
    virtual std::shared_ptr<Asset> Resolve(std::string_view address) = 0;
};

/// Thrown when content is not what the code expects. Loads and hooks catch and log it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmora
