#include "core/ui/UiUtils.h"

#include "engine/anim/Tweens.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velmora::UiUtils {

float GetNotchHeight()
{
    return Screen::Size().y - Screen::SafeArea().YMax();
}

float GetSafeBottom()
{
    constexpr float BandOnTallScreens = 128;
    constexpr float Band = 158;
    const bool isTall = Screen::Height() >= 2 * Screen::Width();
    return (isTall ? BandOnTallScreens : Band) + Screen::SafeArea().YMin();
}

void FadeIn(Node& node, float duration)
{
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    Tweens::Fade(group, 1, duration).Play();
}

void FadeOutAndDestroy(Node& node, float duration)
{
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    Tweens::Kill(group);
    Tweens::Fade(group, 0, duration).OnComplete([&node] { node.Destroy(); }).Play();
}

std::shared_ptr<Sprite> ConverTextureToSprite(std::shared_ptr<Texture> texture)
{
    return std::make_shared<Sprite>(std::move(texture), SpriteSettings{.Pivot = {0, 0}});
}

std::shared_ptr<Texture> DuplicateTextureCanRead(const Texture& source)
{
    auto copy = std::make_shared<Texture>(source.Width(), source.Height(), source.TexelFormat());
    std::vector<std::uint8_t> scratch;
    copy->Update(0, 0, source.Width(), source.Height(), source.Texels(scratch));
    return copy;
}

}  // namespace Velmora::UiUtils
