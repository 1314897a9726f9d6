// Which assets a source file declares, and where in the compiled content they belong.
#pragma once

#include "content/Kind.h"
#include "content/source/Expander.h"
#include "engine/assets/Catalogue.h"

namespace Velmora::Content {

/// The kind of the assets in a file; none for one that only serves others. Throws on an ending that no kind has.
const Kind* KindOf(const SourceFile& file);

/// An asset before it is expanded.
struct Declaration {
    std::string Address;
    Value Arguments;
};

std::vector<Declaration> DeclarationsOf(const SourceFile& file, Expander& expander);

/// The document that the asset's kind compiles.
Value DocumentOf(const SourceFile& file, const Declaration& declaration, Expander& expander);

/// The bundle and labels that the `bundle.yaml` files of a folder, and of those above it, give to its assets.
AssetLocation PlacementOf(const std::filesystem::path& folder, const SourceTree& tree);

}  // namespace Velmora::Content
