// The speech bubble in which a finished building's people cheer. Its tail points left or right, and each kind has a
// pool.
#pragma once

#include "Script/Utils/Animation/AnimatorCtl.h"
#include "Script/Utils/Config/AssetRefs_SO.h"
#include "Script/Utils/Pool/ComponentPool.h"

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Script::Build {

class EmojiBubble : public Component {
public:
    static void Describe(TypeBuilder<EmojiBubble>& type);

    /// Pops up anew, with a face and a colour picked by chance.
    void Rewind();
    Toolkit::AssetRefs_Sprite_SO& RandomSpriteConfig() const { return *RandomSpriteList; }

    Ref<Toolkit::AnimatorCtl> AnmCtl;
    Ref<SpriteRenderer> EmojiSprite;
    Ref<SpriteRenderer> ColorSprite;
    std::shared_ptr<Toolkit::ColorList_SO> RandomColorList;
    std::shared_ptr<Toolkit::AssetRefs_Sprite_SO> RandomSpriteList;

protected:
    virtual void OnAmnPlayedOnce() { AnmCtl->StopPlay(); }

private:
    void OnCreate() override { AnmCtl->OnAnmEnd.Connect(this, &EmojiBubble::OnAmnPlayedOnce); }
    void OnDestroy() override { RandomSpriteList->ReleaseAddressableRefs(); }
};

/// Goes back to the pool of its kind when it has played.
template <class Kind>
class PooledEmojiBubble : public EmojiBubble {
public:
    using Pool = Toolkit::ComponentTypePool<Kind>;

    static void Describe(TypeBuilder<Kind>& type) { type.template Base<EmojiBubble>(); }

private:
    void OnAmnPlayedOnce() override
    {
        EmojiBubble::OnAmnPlayedOnce();
        RandomSpriteList->ReleaseAddressableRefs();
        Pool::Ins().ReturnItemToPool(static_cast<Kind*>(this));
    }
};

class EmojiBubble_Left final : public PooledEmojiBubble<EmojiBubble_Left> {};
class EmojiBubble_Right final : public PooledEmojiBubble<EmojiBubble_Right> {};

}  // namespace Velmora::Script::Build

namespace Velmora {
using Script::Build::EmojiBubble;
using Script::Build::EmojiBubble_Left;
using Script::Build::EmojiBubble_Right;
}  // namespace Velmora
