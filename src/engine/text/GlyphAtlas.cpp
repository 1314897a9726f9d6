/*
 * Draws each glyph once and keeps its picture by key. A new picture goes onto a shelf of the
 * newest page, the only one that still takes any. Each picture holds its page, so full pages live
 * on without a list of their own. `Trim` forgets all of them at once, so it must not run while a
 * reference from `Find` is in use.
 */
#include "engine/text/GlyphAtlas.h"

namespace Velmora {
namespace {

/// Clear texels around each picture, so that its edges filter smoothly and its neighbours never show.
constexpr int Margin = 1;
constexpr int ShelfHeightStep = 8;

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Find(const Key& key)
{
    const auto [entry, isNew] = _pictures.try_emplace(key);
    if (isNew) {
        entry->second = Pack(key.Face->Rasterize(key.Glyph, key.Size, key.Outline));
    }
    return entry->second;
}

void GlyphAtlas::Trim()
{
    // Four pages may stay; starting a fifth sets off the clearing.
    if (_pageCount > MostPages) {
        _pictures.clear();
        _page.reset();
        _shelves.clear();
        _pageCount = 0;
    }
}

GlyphAtlas::Picture GlyphAtlas::Pack(const GlyphImage& image)
{
    const glm::ivec2 size(image.Width + 2 * Margin, image.Height + 2 * Margin);
    if (image.Coverage.empty() || std::max(size.x, size.y) > PageSize) {
        return {};
    }
    // The height is rounded up to a multiple of 8, so that glyphs of nearly one height share a
    // shelf: one 19 texels tall needs 21 with its margins, and goes on a shelf of 24.
    Shelf& shelf = ShelfFor(size.x, (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep);
    const glm::ivec2 corner(shelf.Used, shelf.Y);
    shelf.Used += size.x;
    _page->Update(corner.x + Margin, corner.y + Margin, image.Width, image.Height, image.Coverage);

    const Vec2 min(image.Left - Margin, image.Top - image.Height - Margin);
    return {_page, Rect::FromCorners(min, min + Vec2(size)), Vec2(corner) / float{PageSize},
            Vec2(corner + size) / float{PageSize}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height)
{
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == height && shelf.Used + width <= PageSize) {
            return shelf;
        }
    }
    int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    if (!_page || top + height > PageSize) {
        _page = std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Coverage);
        ++_pageCount;
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace Velmora
