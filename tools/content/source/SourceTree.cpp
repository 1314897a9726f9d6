/*
 * Loads the content folder into memory once and then serves files by relative path. Texts and
 * digests are ready after construction, while YAML is parsed on demand and kept.
 */
#include "content/source/SourceTree.h"

#include "content/source/Yaml.h"
#include "platform/base/Digest.h"
#include "platform/storage/Files.h"

namespace Velmora::Content {

SourceFile::SourceFile(std::string_view path, std::string text)
    : _start(Location::In(path)), _text(std::move(text)), _digest(Platform::Digest::Sha256(_text))
{
}

const Value& SourceFile::Yaml() const
{
    // Threads that ask at once wait for a single parse. If it throws, `_yaml` stays empty and the
    // next call parses again.
    const std::scoped_lock lock(_parseMutex);
    if (!_yaml) {
        _yaml = ParseYaml(_text, _start);
    }
    return *_yaml;
}

SourceTree::SourceTree(const std::filesystem::path& folder)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path ending = entry.path().extension();
        if (!entry.is_regular_file() || (ending != ".yaml" && ending != ".svg" && ending != ".json")) {
            continue;
        }
        const std::string path = entry.path().lexically_relative(folder);
        std::optional<std::string> text = Platform::Files::ReadText(entry.path());
        if (!text) {
            throw SourceError(Location::In(path), "the file cannot be read");
        }
        // Built in place, because a SourceFile holds a mutex and cannot be moved.
        _files.try_emplace(path, path, std::move(*text));
    }
}

const SourceFile* SourceTree::Find(std::string_view path) const
{
    const auto found = _files.find(path);
    return found == _files.end() ? nullptr : &found->second;
}

std::string ResolvePath(const Value& text)
{
    const std::string path = text.As<std::string>();
    if (!path.starts_with("./") && !path.starts_with("../")) {
        return path;
    }
    // "../b.svg" written in "props/door/a.yaml" becomes "props/b.svg".
    return (std::filesystem::path(text.Where().File).parent_path() / path).lexically_normal();
}

}  // namespace Velmora::Content
