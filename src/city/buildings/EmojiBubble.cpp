/*
 * Registers both kinds of bubble and starts a show. `Rewind` picks face and colour independently,
 * then restarts the animation, whose end sends the bubble back to its pool.
 */
#include "city/buildings/EmojiBubble.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Script::Build {

VELMORA_COMPONENT(EmojiBubble_Left);
VELMORA_COMPONENT(EmojiBubble_Right);

void EmojiBubble::Describe(TypeBuilder<EmojiBubble>& type)
{
    type.Field("AnmCtl", &EmojiBubble::AnmCtl)
        .Field("EmojiSprite", &EmojiBubble::EmojiSprite)
        .Field("ColorSprite", &EmojiBubble::ColorSprite)
        .Field("RandomColorList", &EmojiBubble::RandomColorList)
        .Field("RandomSpriteList", &EmojiBubble::RandomSpriteList);
}

void EmojiBubble::Rewind()
{
    // Needed on each show, because a pooled bubble releases its faces when it has played.
    RandomSpriteList->LoadAddressableRefs();
    EmojiSprite->SetSprite(RandomSpriteList->GetRandomItemSpRes());
    ColorSprite->SetColor(RandomColorList->GetRandomItem());
    AnmCtl->RewindCurrent();
}

}  // namespace Velmora::Script::Build
