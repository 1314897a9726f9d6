// A sprite in the interface or, without one, a rectangle of flat colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "platform/base/EnumNames.h"

#include <memory>

namespace Velmora {

enum class ImageMode {
    Sliced,  ///< Stretched between the sprite's borders, which keep their size. Without borders, stretched whole.
    Plain,
    Tiled,
};
VELMORA_ENUM(ImageMode, Sliced, Plain, Tiled);

/// The way in which an image appears as its fill amount grows. The round ways start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
VELMORA_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void SetMode(ImageMode mode) { _mode = mode; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFill(FillDirection direction) { _fill = direction; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    LayoutSize Measure(LayoutAxis axis) const override;
    void Paint(DrawList& list, const PaintContext& context) override;

private:
    Rect PictureRect() const;

    std::shared_ptr<Sprite> _sprite;
    ImageMode _mode = ImageMode::Sliced;
    bool _preservesAspect = false;
    float _borderScale = 1;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
};

}  // namespace Velmora
