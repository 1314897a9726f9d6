/*
 * Steps through the sprites on a timer, showing at most one new sprite a frame. `_index` runs one
 * past the last sprite, and that state means the list is finished: the animation then stops or,
 * after a rest, begins again.
 */
#include "core/visual/UISpriteAnim.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Velmora {

VELMORA_COMPONENT(UISpriteAnim);

void UISpriteAnim::Describe(TypeBuilder<UISpriteAnim>& type)
{
    type.Field("Sprites", &UISpriteAnim::_sprites)
        .Field("IsPlaying", &UISpriteAnim::_isPlaying)
        .Field("IsLoop", &UISpriteAnim::_isLoop)
        .Field("ChangeImageInterval", &UISpriteAnim::_changeImageInterval)
        .Field("LoopInterval", &UISpriteAnim::_loopInterval);
}

void UISpriteAnim::InitSprites(std::vector<std::shared_ptr<Sprite>> sprites, bool isPlay, bool isLoop,
                               float changeInterval, float loopInterval)
{
    _sprites = std::move(sprites);
    _isPlaying = isPlay;
    _isLoop = isLoop;
    _changeImageInterval = changeInterval;
    _loopInterval = loopInterval;
}

Image& UISpriteAnim::GetImage() const
{
    return GetNode().Require<Image>();
}

void UISpriteAnim::ResetAnim()
{
    _index = 0;
    _time = 0;
    _isPlaying = false;
    if (!_sprites.empty()) {
        GetImage().SetSprite(_sprites.front());
    }
}

void UISpriteAnim::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    _time += Time::Delta();
    // The first sprite waits for this interval too.
    if (_time < _changeImageInterval) {
        return;
    }
    if (_index < _sprites.size()) {
        _time = 0;
        GetImage().SetSprite(_sprites[_index++]);
    } else if (!_isLoop) {
        // `_index` stays past the end, which is why `Play` alone would stop here again.
        _isPlaying = false;
    } else if (_time >= _loopInterval) {
        // `_time` has been counting since the last sprite appeared, and the first one then waits a
        // change interval more. With intervals of 0.1 and 0.5 the last sprite stays for about 0.6
        // seconds.
        _index = 0;
        _time = 0;
    }
}

}  // namespace Velmora
