/*
 * Opens a font for two libraries at once: HarfBuzz turns text into glyphs and positions, and
 * FreeType turns a glyph into an image of coverage bytes. `Shape` answers in fractions of the em,
 * so its result fits any size, while `Rasterize` works at one pixel size. Both account for the
 * same fattening, one in the advances and the other in the outline.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Velmora {
namespace {

constexpr int SubpixelBits = 6;
constexpr int Subpixels = 1 << SubpixelBits;

// FreeType counts in 1/64 pixel here: 1.5 pixels become 96.
FT_Pos ToSubpixels(float pixels)
{
    return std::lround(pixels * Subpixels);
}

/// Adds a shape to an image, keeping what is there.
void Paint(FT_Library library, FT_Outline& shape, GlyphImage& image)
{
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {image.Left, image.Top - image.Height, image.Left + image.Width, image.Top};
    params.user = &image;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        GlyphImage& target = *static_cast<GlyphImage*>(user);
        // FreeType's y grows upward, while row 0 is the top one. With Top 10, Left -1 and Width
        // 12, y = 9 gives a `rowStart` of 1, and x = -1 lands on index 0.
        const int rowStart = (target.Top - 1 - y) * target.Width - target.Left;
        for (const FT_Span& span : std::span(spans, count)) {
            for (int x = span.x; x < span.x + span.len; ++x) {
                std::uint8_t& pixel = target.Coverage[rowStart + x];
                // Taking the larger value, not the sum, lets fill and edge band overlap without
                // overflowing a byte.
                pixel = std::max(pixel, span.coverage);
            }
        }
    };
    FT_Outline_Render(library, &shape, &params);
}

/// Adds the band that a round pen leaves along the edges of the glyph in the slot.
void PaintEdges(FT_GlyphSlot slot, FT_Pos radius, GlyphImage& image)
{
    FT_Stroker stroker = nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Stroker_New(slot->library, &stroker) == 0 && FT_Get_Glyph(slot, &glyph) == 0) {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success this puts the stroked glyph in place of the plain one and frees the latter,
        // so one release below is enough.
        if (FT_Glyph_Stroke(&glyph, stroker, true) == 0) {
            Paint(slot->library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, image);
        }
    }
    // Both calls accept null, so a failure above needs no path of its own.
    FT_Done_Glyph(glyph);
    FT_Stroker_Done(stroker);
}

GlyphImage BlankImageAround(const FT_Outline& shape, FT_Pos margin)
{
    FT_BBox box{};
    FT_Outline_Get_CBox(&shape, &box);
    // Shifting rounds down for negative values too: edges at -10 and 70 become pixels -1 and 2, an
    // image three pixels wide.
    const auto down = [](FT_Pos value) { return static_cast<int>(value >> SubpixelBits); };
    const auto up = [&](FT_Pos value) { return down(value + Subpixels - 1); };

    GlyphImage image{.Left = down(box.xMin - margin), .Top = up(box.yMax + margin)};
    image.Width = up(box.xMax + margin) - image.Left;
    image.Height = image.Top - down(box.yMin - margin);
    image.Coverage.resize(static_cast<std::size_t>(image.Width) * image.Height);
    return image;
}

}  // namespace

void FontFace::Release::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

void FontFace::Release::operator()(hb_font_t* font) const
{
    hb_font_destroy(font);
}

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::filesystem::path& file, int index,
                                         float fattening)
{
    std::unique_ptr<FontFace> opened(new FontFace);
    opened->_fattening = fattening;

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &length));
    hb_face_t* shaperFace = hb_face_create(blob, index);
    opened->_font.reset(hb_font_create(shaperFace));
    // The font holds on to the face and the face to the blob, so these two releases leave the data
    // alive. FreeType does not copy `bytes`, so `_font` must outlive `_face`.
    hb_face_destroy(shaperFace);
    hb_blob_destroy(blob);

    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, length, index, &face) != 0) {
        return nullptr;
    }
    opened->_face.reset(face);
    return opened;
}

std::string_view FontFace::Family() const
{
    return _face->family_name ? _face->family_name : "";
}

bool FontFace::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count) const
{
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in, so neighbours of the run can affect its shaping, and clusters count
    // from the start of `text`, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), first, static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the process's own locale would pick regional forms over those of the chosen face.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // Joined letters would clot under an outline, and leave no place for a caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_font.get(), buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &length);
    const float em = _face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(length);
    for (unsigned i = 0; i < length; ++i) {
        const hb_glyph_position_t& position = positions[i];
        // An advance of 1024 in an em of 2048 gives 0.5 plus the fattening. A zero advance stays
        // zero, so a combining mark does not push the next letter away.
        glyphs.push_back({.Id = infos[i].codepoint,
                          .Character = infos[i].cluster,
                          .Advance = position.x_advance == 0 ? 0 : position.x_advance / em + _fattening,
                          .Offset = Vec2(position.x_offset, position.y_offset) / em});
    }
    return glyphs;
}

// Although const, this changes the size and the glyph slot of the face, so two calls on one face
// must not overlap.
GlyphImage FontFace::Rasterize(std::uint32_t glyph, float size, float outline) const
{
    FT_Size_RequestRec request{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = ToSubpixels(size)};
    const FT_GlyphSlot slot = _face->glyph;
    if (FT_Request_Size(_face.get(), &request) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || slot->outline.n_points == 0) {
        return {};
    }
    if (const FT_Pos strength = ToSubpixels(_fattening * size); strength > 0) {
        FT_Outline_Embolden(&slot->outline, strength);
        // Emboldening grows the outline up and to the right; this centres it vertically again, and
        // the wider advance makes room at the right. A fattening of 0.02 at size 50 adds 64 units
        // and lowers the glyph by 32.
        FT_Outline_Translate(&slot->outline, 0, -strength / 2);
    }
    GlyphImage image = BlankImageAround(slot->outline, ToSubpixels(outline));
    Paint(slot->library, slot->outline, image);
    if (outline > 0) {
        PaintEdges(slot, ToSubpixels(outline), image);
    }
    return image;
}

}  // namespace Velmora
