// The kinds whose sources are checked against the game's type descriptions, and stored as MessagePack.
#pragma once

#include "content/kinds/Schema.h"

namespace Velmora::Content {

class DescribedKind : public Kind {
public:
    explicit DescribedKind(std::string_view ending) : _ending(ending) {}

    std::string_view Ending() const final { return _ending; }
    std::string Version() const final { return "2 " + SchemaDigest(); }
    Cost GetCost() const final { return Cost::Cheap; }

    std::vector<Reference> References(const Source& source) const final
    {
        FieldChecker checker;
        Check(source, checker);
        return checker.References();
    }

    std::vector<std::uint8_t> Compile(const Source& source) const final
    {
        FieldChecker checker;
        return nlohmann::ordered_json::to_msgpack(Check(source, checker));
    }

private:
    /// Gives the compiled document.
    virtual nlohmann::ordered_json Check(const Source& source, FieldChecker& checker) const = 0;

    std::string_view _ending;
};

}  // namespace Velmora::Content
