// The files of the content folder, as they were when the compiler started.
#pragma once

#include "content/source/Value.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Content {

class SourceFile {
public:
    SourceFile(std::string_view path, std::string text);

    /// Relative to the content folder.
    std::string_view Path() const { return _start.File; }
    Location Start() const { return _start; }
    const std::string& Text() const { return _text; }
    const std::string& Digest() const { return _digest; }

    /// Parsed at the first call. Safe on any thread.
    const Value& Yaml() const;

private:
    Location _start;
    std::string _text;
    std::string _digest;
    mutable std::mutex _parseMutex;
    mutable std::optional<Value> _yaml;
};

class SourceTree {
public:
    /// Reads every YAML, SVG and JSON file below the folder.
    explicit SourceTree(const std::filesystem::path& folder);

    const std::map<std::string, SourceFile, std::less<>>& Files() const { return _files; }
    const SourceFile* Find(std::string_view path) const;

private:
    std::map<std::string, SourceFile, std::less<>> _files;
};

/// The path or address that a text names: from the content folder down, or, when it begins with "./" or "../", from
/// the file in which it was written.
std::string ResolvePath(const Value& text);

}  // namespace Velmora::Content
