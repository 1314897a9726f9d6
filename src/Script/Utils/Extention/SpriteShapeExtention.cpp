/*
 * Fits a collider to a sprite: the sprite is settled first, and the collider's concrete type then
 * decides what is written. Setting a sprite on a renderer goes through the same update afterwards.
 */
#include "Script/Utils/Extention/SpriteShapeExtention.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"

namespace Velmora::Script::Utils::SpriteShapeExtention {

void UpdateShapeBySprite(Ref<Collider> collider, std::shared_ptr<Sprite> sprite)
{
    if (const auto* renderer = ExtentionHelper::SafeGetComponent<SpriteRenderer>(collider); renderer && !sprite) {
        sprite = renderer->GetSprite();
    }
    // A collider of another kind matches neither cast and stays as it is.
    if (auto* polygon = dynamic_cast<PolygonCollider*>(collider.Get())) {
        polygon->Points = sprite ? sprite->Outline() : std::vector<Vec2>();
    } else if (auto* box = dynamic_cast<BoxCollider*>(collider.Get()); box && sprite) {
        box->Center = Vec3(sprite->LocalRect().Center(), 0);
        // The box keeps its depth, since a sprite has only width and height.
        box->Size = Vec3(sprite->LocalRect().Size(), box->Size.z);
    }
}

void SetSpriteAndUpdateColliderShape(SpriteRenderer& renderer, std::shared_ptr<Sprite> sprite, Ref<Collider> collider)
{
    renderer.SetSprite(sprite);
    UpdateShapeBySprite(collider ? collider.Get() : renderer.GetNode().Get<PolygonCollider>(), std::move(sprite));
}

}  // namespace Velmora::Script::Utils::SpriteShapeExtention
