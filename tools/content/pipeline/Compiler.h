// Compiles the content folder into a catalogue and bundles, doing again only what has changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Content {

struct CompilerOptions {
    std::filesystem::path SourceFolder;
    std::filesystem::path OutputFolder;
    /// Holds the state between runs.
    std::filesystem::path WorkFolder;
    /// Holds what is expensive to make. Checkouts may share it.
    std::filesystem::path CacheFolder;
    /// If not empty, the sources whose path contains it are compiled whatever the state and the cache say.
    std::string Force;
};

struct CompilerReport {
    /// Each begins with its file and line.
    std::vector<std::string> Faults;
    int Assets = 0;
    /// Those that were neither up to date nor in the cache.
    int Compiled = 0;
};

CompilerReport Compile(const CompilerOptions& options);

}  // namespace Velmora::Content
