// A fault in a content source, and the place where it was written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Content {

struct Location {
    /// A location in the file at `path`, which is relative to the content folder.
    static Location In(std::string_view path, int line = 1);

    std::string_view File;  ///< Points into a table that lives as long as the program.
    int Line = 0;
};

/// Fails the source being compiled. Reads "content/File.yaml:12: message".
class SourceError : public std::runtime_error {
public:
    SourceError(Location where, std::string_view message);

    /// The same fault with one more line, which tells how the compiler came to it.
    SourceError WithNote(Location where, std::string_view note) const;

private:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmora::Content
