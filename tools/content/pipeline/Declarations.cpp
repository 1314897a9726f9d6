/*
 * Works out from a file's path and text which assets it declares, under which addresses, and in
 * which bundle they go. The ending left after ".yaml" is removed picks the kind; a YAML source may
 * then declare several variants, each with arguments for its expansion. Placement is separate and
 * depends on the folder alone.
 */
#include "content/pipeline/Declarations.h"

#include <fmt/format.h>

namespace Velmora::Content {

namespace {

/// The path without ".yaml".
std::filesystem::path AddressOf(const SourceFile& file)
{
    std::filesystem::path path = file.Path();
    // Only the last ending goes: "props/crate.model.yaml" becomes "props/crate.model", while
    // "icon.png" stays whole.
    return path.extension() == ".yaml" ? path.replace_extension() : path;
}

std::string VariantAddress(const std::filesystem::path& source, const Expander::Variant& variant)
{
    // A variant is named relative to its source and takes over its ending, so "red" in
    // "props/crate.model" becomes "props/red.model". A name that begins with a slash counts from
    // the content folder.
    const std::filesystem::path path = source.parent_path() / (variant.Name + source.extension().string());
    const std::string address = path.lexically_normal().relative_path();
    // Once the path is normalised, ".." is left at the front only if the name climbs out of the
    // content folder.
    if (address.starts_with("../")) {
        variant.Arguments.Fail(fmt::format("'{}' lies outside the content folder", variant.Name));
    }
    return address;
}

void ApplyBundleFile(const SourceFile& file, std::span<const std::string> below, const SourceTree& tree,
                     AssetLocation& placement)
{
    Value folders = Value::List({}, file.Start());
    for (const std::string& folder : below) {
        folders.Append(Value::Text(folder, file.Start()));
    }
    Value names;
    // An empty list has no front, so assets right beside the bundle file get an empty text.
    names.Set("folder", below.empty() ? Value::Text("", file.Start()) : folders.Items().front());
    names.Set("folders", folders);

    const Value settings = Expander(tree).ExpandWithNames(file, names);
    settings.AllowKeys({"bundle", "labels"});
    // Without a bundle of its own, a file keeps the one given from above. Labels are added to
    // those from above instead.
    placement.Bundle = settings.Get("bundle", placement.Bundle);
    if (placement.Bundle.empty() || placement.Bundle.find('/') != std::string::npos) {
        settings["bundle"].FailExpecting("a name for a file");
    }
    for (const Value& label : settings.Optional("labels").Items()) {
        placement.Labels.push_back(label.As<std::string>());
    }
}

}  // namespace

const Kind* KindOf(const SourceFile& file)
{
    const std::filesystem::path address = AddressOf(file);
    const std::string ending = address.extension();
    // A "bundle.yaml" has no ending left and is passed over here, as is "_base.model.yaml" for its
    // underscore.
    if (ending.empty() || address.filename().string().starts_with('_')) {
        return nullptr;
    }
    const Kind* kind = Kind::Find(ending);
    if (!kind) {
        throw SourceError(file.Start(), DescribeUnknown("kind of asset", ending, Kind::Endings()));
    }
    return kind;
}

std::vector<Declaration> DeclarationsOf(const SourceFile& file, Expander& expander)
{
    const auto variants = file.Path().ends_with(".yaml") ? expander.Variants(file) : std::nullopt;
    if (!variants) {
        // A source without variants is one asset under its own address, with null for arguments.
        return {{AddressOf(file), Value::Null(file.Start())}};
    }
    std::vector<Declaration> declarations;
    for (const Expander::Variant& variant : *variants) {
        declarations.push_back({VariantAddress(AddressOf(file), variant), variant.Arguments});
    }
    return declarations;
}

Value DocumentOf(const SourceFile& file, const Declaration& declaration, Expander& expander)
{
    // JSON goes to its kind as plain text and is not expanded.
    if (file.Path().ends_with(".json")) {
        return Value::Text(file.Text(), file.Start());
    }
    return expander.Expand(file, declaration.Arguments);
}

AssetLocation PlacementOf(const std::filesystem::path& folder, const SourceTree& tree)
{
    const std::vector<std::string> steps(folder.begin(), folder.end());
    // One bundle for each top folder keeps the file that a change rewrites small.
    AssetLocation placement{.Bundle = steps.empty() ? "main" : "main." + steps.front()};
    std::filesystem::path above;
    // Goes from the content folder inwards, so that the nearest file has the last word. For
    // "props/wood" it tries three folders, which see "props" and "wood", then "wood", then nothing
    // below them.
    for (std::size_t depth = 0; depth <= steps.size(); ++depth) {
        if (const SourceFile* file = tree.Find((above / "bundle.yaml").string())) {
            ApplyBundleFile(*file, std::span(steps).subspan(depth), tree, placement);
        }
        above /= depth < steps.size() ? steps[depth] : "";
    }
    return placement;
}

}  // namespace Velmora::Content
