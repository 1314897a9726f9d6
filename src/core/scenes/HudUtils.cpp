/*
 * Applies each HUD operation to the coin counter and the gem counter together. The two setters
 * register the counters in shared references, and every other function reaches them through one
 * helper. A counter that is not set is skipped, so calls made before registration do nothing.
 */
#include "core/scenes/HudUtils.h"

#include "core/scenes/Utils.h"
#include "engine/scene/Node.h"

namespace Velmora::HudUtils {

namespace {

Ref<HudCounter> s_coinHud;
Ref<HudCounter> s_gemHud;

template <class Action>
void ForEachCounter(Action action)
{
    for (const Ref<HudCounter>& counter : {s_coinHud, s_gemHud}) {
        if (counter) {
            action(*counter);
        }
    }
}

}  // namespace

void SetCoinHud(HudCounter* counter)
{
    s_coinHud = counter;
}

void SetGemHud(HudCounter* counter)
{
    s_gemHud = counter;
}

void SetHudTop()
{
    ForEachCounter([](HudCounter& counter) { counter.SetTop(); });
}

void FadeIn(bool isInteractable)
{
    ForEachCounter([isInteractable](HudCounter& counter) { counter.FadeIn(isInteractable); });
}

void DisableHudButton()
{
    ForEachCounter([](HudCounter& counter) { counter.DisableButton(); });
}

void DisableHud()
{
    ForEachCounter([](HudCounter& counter) { counter.GetNode().SetActive(false); });
}

// The counters become children of `hud` for the moment of the shift, so that they move with it.
void MoveBelowNotch(Node& hud)
{
    ForEachCounter([&hud](HudCounter& counter) { counter.GetNode().SetParent(&hud); });
    Utils::SetNotchPos(hud);
    ForEachCounter([&hud](HudCounter& counter) {
        // Back out to the level of `hud`, directly after it, so they are its siblings again and no
        // longer depend on its being active.
        counter.GetNode().SetParent(hud.Parent());
        counter.GetNode().SetSiblingIndex(hud.SiblingIndex() + 1);
    });
}

}  // namespace Velmora::HudUtils
