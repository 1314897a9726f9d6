// How one kind of source, told by its ending, becomes the bytes that the game loads.
#pragma once

#include "content/source/Value.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Makes a kind known to the compiler. Goes in its .cpp, inside the namespace.
#define VELMORA_CONTENT_KIND(Class)                                                                                    \
    [[maybe_unused]] static const bool isRegistered##Class =                                                           \
        ::Velmora::Content::Kind::Register(std::make_unique<Class>())

namespace Velmora::Content {

/// One asset to compile.
struct Source {
    std::string Address;                 ///< "Cars/Sedan.model"
    Value Document;                      ///< With reuse, parameters and loops already expanded.
    std::filesystem::path OutputFolder;  ///< The compiled content, for kinds that load it.
};

/// Something outside an asset that it names. The build fails at `Where` if there is no such thing.
struct Reference {
    enum class Target { Asset, StringKey };

    Target To = Target::Asset;
    std::string Name;       ///< An address or a key.
    std::string AssetType;  ///< The class that the asset must have, or several joined by " or "; empty for any.
    Location Where;
};

/// A kind reports a fault by throwing `SourceError`, which the accessors of `Value` do for it. Its operations run on
/// several threads at once.
class Kind {
public:
    enum class Cost {
        Cheap,      ///< Compiled again whenever its source changes.
        Expensive,  ///< Kept in the cache, under the digest of the expanded document and the kind's version.
        /// Made from other assets: compiled last, one at a time on the main thread, when everything else can be loaded
        /// from `Source::OutputFolder`. Cached too; the digest also covers all that it refers to, however indirectly.
        Derived
    };

    virtual ~Kind() = default;

    /// ".model" for the sources named "*.model.yaml".
    virtual std::string_view Ending() const = 0;

    /// Must change whenever the same document would compile to other bytes, or stale ones are served from the cache.
    virtual std::string Version() const = 0;

    virtual Cost GetCost() const { return Cost::Expensive; }

    /// The name of the class that the game loads the asset as: "Mesh".
    virtual std::string AssetType(const Source& source) const = 0;

    /// The assets and strings that the source names.
    virtual std::vector<Reference> References(const Source& /*source*/) const { return {}; }

    /// The bytes must depend on the document alone, not on the address.
    virtual std::vector<std::uint8_t> Compile(const Source& source) const = 0;

    /// Called on the main thread after the last `Compile` of a derived kind, to let go of what it set up.
    virtual void Finish() const {}

    static bool Register(std::unique_ptr<Kind> kind);
    /// The kind with this ending, if any.
    static const Kind* Find(std::string_view ending);
    static std::vector<std::string_view> Endings();
};

}  // namespace Velmora::Content
