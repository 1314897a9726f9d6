// Gives a collider the shape of a sprite.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Script::Utils::SpriteShapeExtention {

/// Without a sprite, that of the collider's own node is taken. If there is none either, a polygon is emptied and a box
/// left alone.
void UpdateShapeBySprite(Ref<Collider> collider, std::shared_ptr<Sprite> sprite = nullptr);

/// Without a collider, the polygon on the renderer's node is taken, if it has one.
void SetSpriteAndUpdateColliderShape(SpriteRenderer& renderer, std::shared_ptr<Sprite> sprite,
                                     Ref<Collider> collider = nullptr);

}  // namespace Velmora::Script::Utils::SpriteShapeExtention
