// How a building is put together in its scene.
#include "city/buildings/Building.h"

#include "Script/Utils/Extention/BoundsExtention.h"
#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora {

using namespace Toolkit;

namespace {

// As shares of the picture's size.
constexpr float EmojiAreaRise = 0.15f;
// The z factor of 0 flattens the box, whatever depth the picture's bounds have.
constexpr Vec3 EmojiAreaSize{0.6f, 0.3f, 0};

/// A node that the clips move, and that therefore starts from its parent's origin.
Node& AnimatedRoot(Node& parent, std::string_view name)
{
    // Whatever offset the scene has saved for this node is dropped; a clip left half played at
    // saving time would otherwise shift everything below it.
    Node& root = parent.Require(name);
    root.SetLocalPosition(Vec3(0));
    return root;
}

// Only x and y come from the picture. The node keeps its own z, and with it its depth in the
// scene.
void PlaceOnPicture(Node& node, const SpriteRenderer& picture, EBoundsX x, EBoundsY y)
{
    const Vec2 point = BoundsExtention::GetPositionNoQuaternion(picture.WorldBounds(), x, y, EBoundsZ::Near);
    node.SetPosition({point, node.Position().z});
}

}  // namespace

VELMORA_COMPONENT(Building);

void Building::Describe(TypeBuilder<Building>& type)
{
    type.Field("RegionIndex", &Building::_regionIndex)
        .Field("BlockIndex", &Building::_blockIndex)
        .Field("BuildingIndex", &Building::_buildingIndex)
        .Field("IsInTilemap", &Building::_isInTilemap)
        .Field("AreaBuilt", &Building::_areaBuilt)
        .Field("AreaInbuilt", &Building::_areaInbuilt)
        .Field("Animation", &Building::_animation)
        .Field("BuildingRenderer", &Building::BuildingRenderer)
        .Field("UpgradeRender", &Building::UpgradeRender)
        .Field("ParticlePos", &Building::ParticlePos)
        .Field("EmojiArea", &Building::EmojiArea)
        .Event("PlayUpgradeAudio", &Building::PlayUpgradeAudio)
        .Event("OnClick", &Building::OnClick);
}

// Runs from `OnCreate`, so the parts are there before `Init` uses them. The nodes are looked up by
// name from the top down, so each lookup relies on the one above it, and renaming a node in a
// scene breaks the chain.
void Building::RefreshComp(bool isInTilemap, bool isForce)
{
    // Outside a tile map the two grounds stay as the scene's fields give them. Inside one they are
    // looked up when either is missing, or when forced.
    if (isInTilemap && (isForce || !_areaBuilt || !_areaInbuilt)) {
        for (Node* sibling : GetNode().Parent()->Children()) {
            // The search is case-sensitive, so "Inbuilt", with its small b, does not match "Built"
            // and falls through to the second test. With several matches the last sibling wins.
            if (sibling->Name().find(Str_Built) != std::string::npos) {
                _areaBuilt = sibling;
            } else if (sibling->Name().find(Str_Inbuilt) != std::string::npos) {
                _areaInbuilt = sibling;
            }
        }
    }
    _lockStateRoot = AnimatedRoot(GetNode(), "AnmRoot_LockState");
    _lockState = _lockStateRoot->Require("LockState");
    _lockImg = _lockState->Require("LockImg");
    _forSaleImgRoot = AnimatedRoot(*_lockState, "AnmRoot_ForSaleImg");
    _unlockStateRoot = AnimatedRoot(GetNode(), "AnmRoot_UnlockState");
    // A renderer that is already set stays, even when `isForce` is true; that flag only concerns
    // the grounds.
    if (!BuildingRenderer) {
        BuildingRenderer = _unlockStateRoot->Require<SpriteRenderer>("UnlockState");
    }
    if (!UpgradeRender) {
        UpgradeRender = _unlockStateRoot->Require<SpriteRenderer>("UnlockState/Upgrade");
    }
}

std::string Building::GetIndexStr(int region, int block, int building)
{
    // Argument 0 is the separator, used twice, so the three numbers are arguments 1 to 3.
    return fmt::format("{1}{0}{2}{0}{3}", Separator_Index, region, block, building);
}

std::optional<int> Building::ConvertIndexFromName(std::string_view name)
{
    // Only the part behind the last separator counts, so "Building_12" and "0_3_12" both give 12.
    return ExtentionHelper::ConvertToStructAfterRFind<int>(name, Separator_Index);
}

std::optional<int> Building::ConvertIndexFromTf(const Node* node)
{
    return node ? ConvertIndexFromName(node->Name()) : std::nullopt;
}

void Building::ResetParticlePos()
{
    if (CheckBuildingSprite()) {
        PlaceOnPicture(*ParticlePos, *BuildingRenderer, EBoundsX::Middle, EBoundsY::Middle);
    }
}

void Building::ResetUpdatePos()
{
    if (CheckBuildingSprite()) {
        PlaceOnPicture(UpgradeRender->GetNode(), *BuildingRenderer, EBoundsX::Left, EBoundsY::Top);
    }
}

void Building::ResetEmojiArea()
{
    if (CheckBuildingSprite()) {
        const Bounds picture = BuildingRenderer->WorldBounds();
        const Vec3 size = picture.Max - picture.Min;
        // For a picture 4 wide and 6 high, the centre rises by 0.15 * 6 = 0.9 and the box becomes
        // 2.4 by 1.8. It then reaches from the middle of the picture to 1.8 above it.
        EmojiArea->GetNode().SetPosition(picture.Center() + Vec3(0, EmojiAreaRise * size.y, 0));
        EmojiArea->Size = size * EmojiAreaSize;
        EmojiArea->Center = Vec3(0);
    }
}

}  // namespace Velmora
