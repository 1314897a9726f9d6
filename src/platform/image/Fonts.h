// Finds the font files installed on the system.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Velmora::Platform {

/// On the OpenType scale.
enum class FontWeight { Regular = 400, Medium = 500, Bold = 700, ExtraBold = 800 };

struct FontFile {
    std::filesystem::path Path;
    /// The face within the file, as FreeType counts them.
    int Index = 0;
};

/// The family's face that is nearest in weight. None when the family is not installed: no other is put in its place.
std::optional<FontFile> FindFont(std::string_view family, FontWeight weight = FontWeight::Regular);

}  // namespace Velmora::Platform
