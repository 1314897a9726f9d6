// All texts of one locale, by key.
#pragma once

#include "engine/base/Asset.h"

#include <map>
#include <string>

namespace Velmora {

class StringTable final : public Asset {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit StringTable(Entries entries) : _entries(std::move(entries)) {}

    /// From a MessagePack map.
    static std::shared_ptr<StringTable> Read(AssetBytes bytes, AssetResolver& assets);

    const std::string* Find(std::string_view key) const;
    const Entries& All() const { return _entries; }

private:
    Entries _entries;
};

}  // namespace Velmora
