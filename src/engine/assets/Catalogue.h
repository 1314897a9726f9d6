// The list of all compiled assets: where each one is kept, and which labels it carries.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct AssetLocation {
    std::string Address;
    /// The name of the asset's class.
    std::string Type;
    std::string Bundle;
    std::vector<std::string> Labels;

    bool operator==(const AssetLocation&) const = default;
};

class Catalogue {
public:
    static constexpr std::string_view FileName = "catalogue.json";

    /// Throws `std::exception` on a malformed text.
    static Catalogue Parse(std::string_view text);
    std::string Serialize() const;

    void Add(AssetLocation location);

    /// In the order of their addresses.
    const std::map<std::string, AssetLocation, std::less<>>& Entries() const { return _entries; }

    /// A picture also answers to its address with the ending ".png", whatever it was made from, and a JSON file to
    /// its address without an ending.
    const AssetLocation* Find(std::string_view address) const;
    /// By address, or by the name of its file.
    const AssetLocation* FindScene(std::string_view name) const;
    /// The assets that carry this label, or else the one with this address.
    std::vector<AssetLocation> Locate(std::string_view key) const;

private:
    const AssetLocation* FindExactly(std::string_view address) const;

    std::map<std::string, AssetLocation, std::less<>> _entries;
};

}  // namespace Velmora
