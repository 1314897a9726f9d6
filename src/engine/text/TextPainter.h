// Draws laid-out text, with its outline, shadow and underlines.
#pragma once

#include "engine/base/Color.h"
#include "engine/text/TextLayout.h"

namespace Velmora {

class DrawList;

struct TextLook {
    Color Fill;
    Color Tint;  ///< Multiplies every colour.
    float Outline = 0;
    Color OutlineColor;
    Vec2 Shadow{0};
    Color ShadowColor;
    float Density = 1;  ///< Texels per unit in the glyphs' pictures.
};

/// `origin` is where the top left corner of the layout's box goes.
void PaintText(DrawList& list, const RichText& text, const TextLayout& layout, Vec2 origin, const TextLook& look);

}  // namespace Velmora
