// Draws a sprite in its node's x-y plane.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Velmora {

class SpriteRenderer final : public FlatDrawable {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// What the sprite covers in the node's own space; empty without a sprite.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    void Draw(DrawList& list, const DrawView& view) const override;

private:
    Rect LocalRect() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Velmora
