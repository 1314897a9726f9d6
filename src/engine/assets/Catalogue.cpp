/*
 * Keeps the asset list in a map sorted by address and converts it to and from JSON. The text is
 * one object whose keys are the addresses and whose values hold type, bundle and labels. The
 * lookups differ in what they accept: an exact address, an alias with another ending, a scene's
 * short name, or a label.
 */
#include "engine/assets/Catalogue.h"

#include "engine/base/Asset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Velmora {

Catalogue Catalogue::Parse(std::string_view text)
{
    Catalogue catalogue;
    const nlohmann::json document = nlohmann::json::parse(text);
    // Throws if the document is not an object, as `at` does for an entry that lacks a field.
    for (const auto& [address, entry] : document.get_ref<const nlohmann::json::object_t&>()) {
        catalogue.Add({address, entry.at("type"), entry.at("bundle"), entry.at("labels")});
    }
    return catalogue;
}

std::string Catalogue::Serialize() const
{
    // Without this an empty catalogue would be written as null, which Parse rejects.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [address, entry] : _entries) {
        document[address] = {{"type", entry.Type}, {"bundle", entry.Bundle}, {"labels", entry.Labels}};
    }
    return document.dump();
}

void Catalogue::Add(AssetLocation location)
{
    // The key is copied first because the location, address included, is moved into the map.
    // Adding an address again replaces the old entry.
    std::string address = location.Address;
    _entries.insert_or_assign(std::move(address), std::move(location));
}

const AssetLocation* Catalogue::FindExactly(std::string_view address) const
{
    const auto found = _entries.find(address);
    return found == _entries.end() ? nullptr : &found->second;
}

const AssetLocation* Catalogue::Find(std::string_view address) const
{
    constexpr std::string_view AnyPicture = ".png";
    if (const AssetLocation* exact = FindExactly(address)) {
        return exact;
    }
    // For example, "Levels/1" is tried as it is and then as "Levels/1.json".
    if (!address.ends_with(AnyPicture)) {
        return FindExactly(fmt::format("{}.json", address));
    }
    address.remove_suffix(AnyPicture.size());
    // "a/b.png" without an entry of its own becomes "a/b.svg" and then "a/b.shot", so the drawing
    // wins if both exist.
    const AssetLocation* drawn = FindExactly(fmt::format("{}.svg", address));
    return drawn ? drawn : FindExactly(fmt::format("{}.shot", address));
}

const AssetLocation* Catalogue::FindScene(std::string_view name) const
{
    // If several scenes share a short name, the first by address is found.
    const auto found = std::find_if(_entries.begin(), _entries.end(), [name](const auto& entry) {
        return entry.first.ends_with(".scene") && (entry.first == name || AssetNameOf(entry.first) == name);
    });
    return found == _entries.end() ? nullptr : &found->second;
}

std::vector<AssetLocation> Catalogue::Locate(std::string_view key) const
{
    std::vector<AssetLocation> locations;
    for (const auto& [address, entry] : _entries) {
        if (std::find(entry.Labels.begin(), entry.Labels.end(), key) != entry.Labels.end()) {
            locations.push_back(entry);
        }
    }
    // The address counts only when no asset carries the label. It goes through Find, so aliases
    // work here too.
    if (const AssetLocation* addressed = locations.empty() ? Find(key) : nullptr) {
        locations.push_back(*addressed);
    }
    return locations;
}

}  // namespace Velmora
