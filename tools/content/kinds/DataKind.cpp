// Clips, materials and all other assets that are just their described fields.
#include "content/kinds/DescribedKind.h"

#include "engine/reflect/TypeRegistry.h"

namespace Velmora::Content {

namespace {

// Reads the type of an asset from its document, so one class can serve three endings. AssetType
// and Check both go through TypeOf, so a missing or unknown type fails the same way in either.
class DataKind final : public DescribedKind {
public:
    using DescribedKind::DescribedKind;

    std::string AssetType(const Source& source) const override { return std::string(TypeOf(source).Name); }

private:
    const Velmora::AssetType& TypeOf(const Source& source) const
    {
        const std::string name = source.Document.Get<std::string>(TypeRegistry::TypeKey, "");
        // A type registered without Info is refused like an unknown name, because Check calls
        // type.Info().
        if (const Velmora::AssetType* type = TypeRegistry::FindAssetType(source.Address, name); type && type->Info) {
            return *type;
        }
        std::vector<std::string_view> known;
        for (const Velmora::AssetType& type : TypeRegistry::AssetTypes()) {
            // Suggestions are limited to types whose first ending is this kind's own.
            if (type.Endings.front() == Ending()) {
                known.push_back(type.Name);
            }
        }
        source.Document[TypeRegistry::TypeKey].FailUnknown("type", name, known);
    }

    nlohmann::ordered_json Check(const Source& source, FieldChecker& checker) const override
    {
        const Velmora::AssetType& type = TypeOf(source);
        Value fields = source.Document;
        // CheckFields refuses keys that are not described fields, so the type key is taken out
        // first. It is put back afterwards and ends up last in the compiled document.
        fields.Remove(TypeRegistry::TypeKey);
        nlohmann::ordered_json checked = checker.CheckFields(fields, type.Info(), type.Name);
        checked[std::string(TypeRegistry::TypeKey)] = type.Name;
        return checked;
    }
};

[[maybe_unused]] const bool AreDataKindsRegistered = Kind::Register(std::make_unique<DataKind>(".asset")) &&
                                                     Kind::Register(std::make_unique<DataKind>(".clip")) &&
                                                     Kind::Register(std::make_unique<DataKind>(".mat"));

}  // namespace

}  // namespace Velmora::Content
