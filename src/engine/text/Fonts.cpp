#include "engine/text/Fonts.h"

#include "platform/base/Log.h"
#include "platform/image/Fonts.h"

#include <freetype/freetype.h>

#include <array>
#include <stdexcept>

namespace Velmora {
namespace {

using Weight = Platform::FontWeight;

/// Each of our weights, by `FontWeight`: the family's face, and how much to thicken its strokes, in ems.
using Cuts = std::array<Fonts::Cut, 3>;

/// Round and friendly, and drawn thin: its bold is what most faces would call regular.
constexpr std::string_view MainFamily = "Comfortaa";
constexpr Cuts MainCuts = {
    {{MainFamily, Weight::Regular, 0.008f}, {MainFamily, Weight::Bold, 0.014f}, {MainFamily, Weight::Bold, 0.05f}}};

/// The main face draws Cyrillic as Bulgarian print does, and a Russian reads its д, т, п, и, г and л as g, m, n, u, z
/// and Λ. This one has the Russian forms, is as geometric and as round in its bowls, has the same height of small
/// letters, and comes in enough weights to match the main face's strokes at each of ours with little or no thickening.
constexpr std::string_view RussianFamily = "Manrope";
constexpr Cuts RussianCuts = {
    {{RussianFamily, Weight::Medium, 0}, {RussianFamily, Weight::Bold, 0}, {RussianFamily, Weight::ExtraBold, 0.015f}}};

/// Each holds every script; they differ in the forms of the ideographs that the languages share.
std::string_view IdeographicFamily(std::string_view locale)
{
    if (locale == "ja") {
        return "Noto Sans CJK JP";
    }
    if (locale == "ko") {
        return "Noto Sans CJK KR";
    }
    return locale == "zh-Hant" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Ideographs have no room for thicker strokes.
Cuts IdeographicCuts(std::string_view locale)
{
    const std::string_view family = IdeographicFamily(locale);
    return {{{family, Weight::Regular, 0}, {family, Weight::Bold, 0}, {family, Weight::Bold, 0}}};
}

/// Russian is the game's one language in Cyrillic, so Cyrillic in any other, such as its own name in the list of
/// languages, is Russian too.
bool IsCyrillic(char32_t character)
{
    return character >= U'\u0400' && character <= U'\u052F';
}

/// Dots and quotation marks that Chinese and Japanese set at full width, though the main face has narrow ones.
bool IsWidePunctuation(char32_t character, std::string_view locale)
{
    const bool isIdeographic = locale == "ja" || locale.starts_with("zh");
    return isIdeographic &&
           std::u32string_view(U"\u2014\u201C\u201D\u2026").find(character) != std::u32string_view::npos;
}

/// The faces that may set a character, best first. Russian is set whole in its own face, figures and Latin words too,
/// so that they match its letters; the other languages keep the main face for all that it has and that suits them.
std::array<Cuts, 3> Choices(char32_t character, std::string_view locale)
{
    if (locale == "ru" || IsCyrillic(character)) {
        return {RussianCuts, MainCuts, IdeographicCuts(locale)};
    }
    if (IsWidePunctuation(character, locale)) {
        return {IdeographicCuts(locale), MainCuts, RussianCuts};
    }
    return {MainCuts, IdeographicCuts(locale), RussianCuts};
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
    const FontFace* best = nullptr;
    for (const Cuts& cuts : Choices(character, locale)) {
        const FontFace* face = Open(cuts[static_cast<int>(weight)]);
        if (face && face->Has(character)) {
            return face;
        }
        best = best ? best : face;
    }
    return best;
}

const FontFace* Fonts::Open(const Cut& cut)
{
    const auto [entry, isNew] = _faces.try_emplace(cut);
    if (!isNew) {
        return entry->second.get();
    }
    if (const auto file = Platform::FindFont(cut.Family, cut.Weight)) {
        entry->second = FontFace::Open(_library, file->Path, file->Index, cut.Fattening);
    }
    if (!entry->second) {
        Log::Error("The font {} is not installed, or is damaged", cut.Family);
    }
    return entry->second.get();
}

}  // namespace Velmora
