// The folder in which the server keeps its state. Nothing is cached, so a developer's edit counts from the next
// request.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Server {

/// Every operation throws, naming the file, when the disk fails it or a document is malformed.
class StateFolder {
public:
    using Path = std::filesystem::path;

    explicit StateFolder(Path root) : _root(std::move(root)) {}

    StateFolder Below(const Path& name) const { return StateFolder(_root / name); }
    bool Has(const Path& name) const;

    /// None when there is no such file.
    std::optional<std::string> Read(const Path& name) const;
    void Write(const Path& name, std::string_view contents) const;
    void Remove(const Path& name) const;

    /// A missing file reads as an empty object.
    Json ReadObject(const Path& name) const;
    void WriteObject(const Path& name, const Json& object) const;

    /// A file with one JSON document a line.
    std::vector<Json> ReadRecords(const Path& name) const;
    void AppendRecord(const Path& name, const Json& record) const;

    /// The numbers of the entries named like "12" followed by `ending`, in rising order.
    std::vector<int> Numbers(std::string_view ending = {}) const;

private:
    void Check(std::error_code error, const Path& name) const;

    Path _root;
};

}  // namespace Velmora::Server
