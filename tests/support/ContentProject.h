// A content folder written inside a test, and the compiler's output for it.
#pragma once

#include "content/pipeline/Compiler.h"
#include "support/TempFolder.h"

#include <string>
#include <string_view>

namespace Velmora {

class ContentProject {
public:
    ContentProject() { std::filesystem::create_directories(Options.SourceFolder); }

    void Write(const std::string& path, std::string_view text) const { Folder.Write("source/" + path, text); }
    Content::CompilerReport Compile() const { return Content::Compile(Options); }

    TempFolder Folder;
    Content::CompilerOptions Options{Folder / "source", Folder / "output", Folder / "work", Folder / "cache"};
};

}  // namespace Velmora
