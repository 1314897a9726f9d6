/*
 * Asks fontconfig for the font nearest to a family and weight, then accepts it only if it bears
 * that family's name, since fontconfig answers with another family when the wanted one is absent.
 */
#include "platform/image/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace Velmora::Platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

FcConfig* SystemFonts()
{
    // Loaded by the first search and kept until exit, so fonts installed meanwhile may go unseen.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    return config.get();
}

bool IsOfFamily(const FcPattern* font, const FcChar8* family)
{
    FcChar8* name = nullptr;
    // A font can list several family names, for instance in different languages; any of them will
    // do.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, family) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<FontFile> FindFont(std::string_view family, FontWeight weight)
{
    const std::basic_string<FcChar8> name(family.begin(), family.end());
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, name.c_str());
    // Fontconfig has its own scale of weights, on which OpenType's 400 is 80.
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(static_cast<int>(weight)));
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern font(FcFontMatch(SystemFonts(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!font || !IsOfFamily(font.get(), name.c_str()) ||
        FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    // The path belongs to the matched pattern, so it is copied before that is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.Index);
    return file;
}

}  // namespace Velmora::Platform
