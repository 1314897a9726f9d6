// The pictures of the glyphs drawn so far, packed into a few textures.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "platform/base/Service.h"

#include <map>
#include <memory>

namespace Velmora {

class GlyphAtlas final : public Service<GlyphAtlas> {
public:
    /// Lengths are texels.
    struct Key {
        const FontFace* Face;
        std::uint32_t Glyph;
        float Size;
        float Outline;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        std::shared_ptr<const Texture> Page;  ///< Empty for a blank.
        Rect Bounds;                          ///< In texels from the pen, y up.
        Vec2 UvTopLeft;
        Vec2 UvBottomRight;
    };

    /// Draws the glyph if it is new. The reference lasts until the next `Trim`.
    const Picture& Find(const Key& key);

    /// Starts afresh when it has grown large; what is still in use comes back as it is drawn. Call between frames.
    void Trim();

private:
    static constexpr int PageSize = 1024;
    static constexpr int MostPages = 4;

    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    Picture Pack(const GlyphImage& image);
    Shelf& ShelfFor(int width, int height);

    std::map<Key, Picture> _pictures;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
};

}  // namespace Velmora
