#include "engine/text/Fonts.h"

#include "platform/base/Log.h"
#include "platform/image/Fonts.h"

#include <freetype/freetype.h>

#include <array>
#include <stdexcept>

namespace Velmora {
namespace {

constexpr std::string_view MainFamily = "Comfortaa";

/// In ems, by weight. The main face is drawn thin, and its bold is what most faces would call regular.
constexpr std::array<float, 3> MainFattening = {0.008f, 0.014f, 0.05f};

/// Each holds every script; they differ in the forms of the ideographs that the languages share.
std::string_view FallbackFamily(std::string_view locale)
{
    if (locale == "ja") {
        return "Noto Sans CJK JP";
    }
    if (locale == "ko") {
        return "Noto Sans CJK KR";
    }
    return locale == "zh-Hant" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Dots and quotation marks that Chinese and Japanese set at full width, though the main face has narrow ones.
bool IsWidePunctuation(char32_t character, std::string_view locale)
{
    const bool isIdeographic = locale == "ja" || locale.starts_with("zh");
    return isIdeographic &&
           std::u32string_view(U"\u2014\u201C\u201D\u2026").find(character) != std::u32string_view::npos;
}

}  // namespace

Fonts::Fonts()
{
    if (FT_Init_FreeType(&_library) != 0) {
        throw std::runtime_error("the font library could not start");
    }
}

Fonts::~Fonts()
{
    _faces.clear();
    FT_Done_FreeType(_library);
}

const FontFace* Fonts::FaceFor(char32_t character, FontWeight weight, std::string_view locale)
{
    const bool isBold = weight != FontWeight::Regular;
    const FontFace* main = Open({MainFamily, isBold, MainFattening[static_cast<int>(weight)]});
    if (main && main->Has(character) && !IsWidePunctuation(character, locale)) {
        return main;
    }
    // Ideographs have no room for thicker strokes.
    const FontFace* fallback = Open({FallbackFamily(locale), isBold, 0});
    return fallback && (!main || fallback->Has(character)) ? fallback : main;
}

const FontFace* Fonts::Open(const Cut& cut)
{
    const auto [entry, isNew] = _faces.try_emplace(cut);
    if (!isNew) {
        return entry->second.get();
    }
    const auto weight = cut.IsBold ? Platform::FontWeight::Bold : Platform::FontWeight::Regular;
    if (const auto file = Platform::FindFont(cut.Family, weight)) {
        entry->second = FontFace::Open(_library, file->Path, file->Index, cut.Fattening);
    }
    if (!entry->second) {
        Log::Error("The font {} is not installed, or is damaged", cut.Family);
    }
    return entry->second.get();
}

}  // namespace Velmora
