// JSON for the game to read: written as JSON, or as YAML where that saves repeating things.
#include "content/Kind.h"

#include "platform/base/Bytes.h"

#include <nlohmann/json.hpp>

namespace Velmora::Content {

class JsonKind final : public Kind {
public:
    std::string_view Ending() const override { return ".json"; }
    std::string Version() const override { return "1"; }
    Cost GetCost() const override { return Cost::Cheap; }
    std::string AssetType(const Source&) const override { return "TextAsset"; }

    Bytes Compile(const Source& source) const override
    {
        const Value& document = source.Document;
        // A document that is itself text is taken as JSON and stored as it stands; anything else
        // is first dumped as compact JSON.
        const std::string text = document.IsText() ? document.As<std::string>() : document.ToJson().dump();
        try {
            // Parsed for its exception alone: the bytes stored are those of the text.
            std::ignore = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& error) {
            const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(error.byte, text.size()));
            throw SourceError({document.Where().File, 1 + static_cast<int>(std::count(text.begin(), end, '\n'))},
                              error.what());
        }
        return {text.begin(), text.end()};
    }
};

VELMORA_CONTENT_KIND(JsonKind);

}  // namespace Velmora::Content
