// Shows a list of sprites one after the other on its node's image, as for the pointing hand.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Velmora {

class Image;
class Sprite;

class UISpriteAnim final : public Component {
public:
    static void Describe(TypeBuilder<UISpriteAnim>& type);

    /// It goes on from the frame that it had reached. `loopInterval` is the rest on the last frame.
    void InitSprites(std::vector<std::shared_ptr<Sprite>> sprites, bool isPlay, bool isLoop, float changeInterval,
                     float loopInterval);
    Image& GetImage() const;

    /// One that has run to its end needs `ResetAnim` first.
    void Play() { _isPlaying = true; }
    /// Stops it on the first frame.
    void ResetAnim();

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<Sprite>> _sprites;
    bool _isPlaying = false;
    bool _isLoop = false;
    float _changeImageInterval = 0.01f;
    float _loopInterval = 0;

    /// The next frame to show.
    std::size_t _index = 0;
    float _time = 0;
};

}  // namespace Velmora
