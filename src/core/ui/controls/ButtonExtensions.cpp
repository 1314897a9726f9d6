#include "core/ui/controls/ButtonExtensions.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velmora::ButtonExtensions {

void DisableTouchForSeconds(Button& button, float duration)
{
    button.BlockFor(duration);
}

void DoHide(Button& button)
{
    constexpr float FadeTime = 0.2f;
    Node& node = button.GetNode();
    button.SetInteractable(false);
    Tweens::Fade(node.GetOrAdd<CanvasGroup>(), 0, FadeTime).OnComplete([&node] { node.SetActive(false); }).Play();
}

}  // namespace Velmora::ButtonExtensions
