// Changes the opacity of a text or picture and keeps its colour.
#pragma once

#include "engine/ui/Graphic.h"

namespace Velmora {

namespace ImageExtensions {

inline void SetAlpha(Graphic& graphic, float alpha)
{
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

}  // namespace ImageExtensions

namespace TextExtensions = ImageExtensions;

}  // namespace Velmora
