#include "game/panels/ForceShowSkinPanel.h"

#include "core/scenes/Utils.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(ForceShowSkinPanel);

void ForceShowSkinPanel::SetHandPos(const Node& skinBtn)
{
    GetPanel().SetNotchPos();  // The hand is measured from the safe area, which may not have been fitted yet.
    auto& hand = Part<UISpriteAnim>("SafeArea/DoneHand");
    hand.GetRect().SetAnchoredPosition(Vec2(Utils::ConvertLocPosToLocPos(skinBtn, Part("SafeArea"))) + HandOffset);
    hand.InitSprites(Utils::GetHandsSprites(GetNode()), true, true, FrameTime, 0);
}

}  // namespace Velmora
