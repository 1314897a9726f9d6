#include "game/panels/ForceShowSkinPanel.h"

#include "core/scenes/Utils.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(ForceShowSkinPanel);

void ForceShowSkinPanel::SetHandPos(Node& skinBtn)
{
    _skinBtn = skinBtn;
    GetPanel().SetNotchPos();  // The hand is measured from the safe area, which may not have been fitted yet.
    PlaceHand();
    Part<UISpriteAnim>("SafeArea/DoneHand").InitSprites(Utils::GetHandsSprites(GetNode()), true, true, FrameTime, 0);
}

void ForceShowSkinPanel::OnCreate()
{
    Screen::Get().Refitted.Connect(this, &ForceShowSkinPanel::PlaceHand);
}

void ForceShowSkinPanel::PlaceHand()
{
    if (_skinBtn) {
        Part("SafeArea/DoneHand")
            .GetRect()
            .SetAnchoredPosition(Vec2(Utils::ConvertLocPosToLocPos(*_skinBtn, Part("SafeArea"))) + HandOffset);
    }
}

}  // namespace Velmora
