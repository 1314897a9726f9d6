/*
 * Merges the text files of each locale into one table and packs it as MessagePack. Compile first
 * reads all files into tables, then compares the locales with each other, and writes tables only
 * if both steps found no fault. Texts keep their source positions until then, so that a difference
 * can point at both places. KeysOf reads the keys back out of a packed table.
 */
#include "content/kinds/Strings.h"

#include "engine/text/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Velmora::Content::Strings {

namespace {

using Table = std::map<std::string, Value>;

std::string AddressOf(std::string_view locale)
{
    return fmt::format("{}{}.strings", Folder, locale);
}

/// The numbers of the "{0}" and "{1:N}" in a text.
std::set<std::string> PlaceholdersOf(const Value& value)
{
    const std::string text = value.As<std::string>();
    std::set<std::string> placeholders;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789", open + 1);
        // "{0} of {1:N}" gives "{0}" and "{1}". The format is dropped, so locales may differ in
        // it, as they may in order and repetition. Braces without digits, such as "{}" or
        // "{name}", are ordinary text.
        if (end != text.npos && end > open + 1 && (text[end] == '}' || text[end] == ':')) {
            placeholders.insert(text.substr(open, end - open) + '}');
        }
    }
    return placeholders;
}

// Adds one file to the table of its locale, which is the first folder of its path. The path must
// lie in Folder, as those from FilesIn do.
void ReadFile(const SourceFile& file, std::map<std::string_view, Table>& tables)
{
    const std::string_view path = file.Path().substr(Folder.size());
    const std::string_view locale = path.substr(0, path.find('/'));
    // Compile has made a table for each known locale beforehand, so a missing one means an unknown
    // locale, and the lookup below adds no new table.
    if (!tables.contains(locale)) {
        throw SourceError(file.Start(), DescribeUnknown("locale", locale, Localization::Locales));
    }
    for (const Value::Entry& entry : file.Yaml().Entries()) {
        const Value text = Value::Text(entry.Value.As<std::string>(), entry.Where);
        // All files of a locale share one table, so a key repeated in another file is caught as
        // well as one repeated in the same file.
        if (const auto [first, isNew] = tables[locale].emplace(entry.Key, text); !isNew) {
            throw SourceError(entry.Where, fmt::format("'{}' is given twice", entry.Key))
                .WithNote(first->second.Where(), "also here");
        }
    }
}

std::vector<SourceError> Compare(const std::map<std::string_view, Table>& tables)
{
    std::vector<SourceError> errors;
    // Inserting does not replace, so the default locale's text stays the one to compare with. A
    // key it lacks is represented by the first other locale that has it, and is reported as
    // missing from the default.
    Table everything = tables.at(Localization::DefaultLocale);
    for (const auto& [locale, table] : tables) {
        everything.insert(table.begin(), table.end());
    }
    for (const auto& [key, original] : everything) {
        std::vector<std::string_view> lacking;
        for (const auto& [locale, table] : tables) {
            if (const auto text = table.find(key); text == table.end()) {
                lacking.push_back(locale);
            } else if (PlaceholdersOf(text->second) != PlaceholdersOf(original)) {
                errors.push_back(SourceError(text->second.Where(), fmt::format("'{}' has other placeholders", key))
                                     .WithNote(original.Where(), "than here"));
            }
        }
        if (!lacking.empty()) {
            errors.emplace_back(original.Where(),
                                fmt::format("'{}' is missing from {}", key, fmt::join(lacking, ", ")));
        }
    }
    return errors;
}

}  // namespace

std::vector<const SourceFile*> FilesIn(const SourceTree& tree)
{
    std::vector<const SourceFile*> files;
    for (const auto& [path, file] : tree.Files()) {
        if (path.starts_with(Folder)) {
            files.push_back(&file);
        }
    }
    return files;
}

// Gives the packed tables by address, or nothing if there was any fault; the faults are added to
// those passed in.
std::optional<std::map<std::string, Bytes>> Compile(const SourceTree& tree, Faults& faults)
{
    std::map<std::string_view, Table> tables;
    for (const std::string_view locale : Localization::Locales) {
        // A locale without files still gets an empty table, so that its missing texts are
        // reported.
        tables.try_emplace(locale);
    }
    bool isRead = true;
    for (const SourceFile* file : FilesIn(tree)) {
        // The &= does not stop at the first failure, so the faults of all files are reported in
        // one run.
        isRead &= faults.Try(file->Start(), {}, [&] { ReadFile(*file, tables); });
    }
    // Comparing after a failed read would report texts as missing merely because their file was
    // not read to the end.
    const std::vector<SourceError> differences = isRead ? Compare(tables) : std::vector<SourceError>();
    for (const SourceError& difference : differences) {
        faults.Add(difference);
    }
    if (!isRead || !differences.empty()) {
        return std::nullopt;
    }

    std::map<std::string, Bytes> compiled;
    for (const auto& [locale, table] : tables) {
        nlohmann::json texts = nlohmann::json::object();
        for (const auto& [key, text] : table) {
            texts[key] = text.As<std::string>();
        }
        compiled[AddressOf(locale)] = nlohmann::json::to_msgpack(texts);
    }
    return compiled;
}

std::string DefaultAddress()
{
    return AddressOf(Localization::DefaultLocale);
}

// Undoes the packing done in Compile. Bytes that are not valid MessagePack make from_msgpack
// throw.
std::set<std::string> KeysOf(ByteView table)
{
    const nlohmann::json texts = nlohmann::json::from_msgpack(table.begin(), table.end());
    std::set<std::string> keys;
    for (const auto& entry : texts.items()) {
        keys.insert(entry.key());
    }
    return keys;
}

}  // namespace Velmora::Content::Strings
