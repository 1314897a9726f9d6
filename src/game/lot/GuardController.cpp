/*
 * Walks a figure to and fro along a path of cells, lets her fight and vanish after a crash, and
 * swaps her model and clips with the skin. The path must be set before OnStart, which starts Walk
 * only for two or more points. Walk goes leg by leg and step by step, and `_isBack` tells
 * GetOffset which neighbouring point comes next. Walking, fighting and skin changes share
 * `_curAnmName`, the clip that should be playing.
 */
#include "game/lot/GuardController.h"

#include "Script/Utils/Extention/TransformExtention.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"
#include "game/controller/GameController.h"
#include "game/lot/Tags.h"
#include "skins/SkinManager.h"
#include "skins/catalogue/GuardSkinData.h"

namespace Velmora {

VELMORA_COMPONENT(GuardController);

namespace {

constexpr float ClassicStartDelay = 0.2f;
constexpr float BossStartDelay = 0.4f;
constexpr float RestAfterStep = 0.2f;
constexpr float LookAgainAfter = 0.5f;
constexpr float FightDuration = 1.2f;

constexpr Vec3 QuarterTurn{0, 90, 0};

}  // namespace

void GuardController::OnCreate()
{
    _rootTf = GetNode().Child(0);
    _rootMeshEx.emplace(_rootTf.Get());
    _animation = GetNode().Require<ClipPlayer>();
}

void GuardController::OnStart()
{
    GetNode().SetTag(std::string(Tags::Grandma));
    _rootTf->SetTag(std::string(Tags::Grandma));
    if (_pathPositions.size() > 1) {
        StartRoutine(Walk());
    }
}

void GuardController::SetPathPositions(const Metrics& metrics, std::span<const IVec2> points)
{
    // A leg of no length would take no time, and give her no direction to face.
    _pathPositions.clear();
    // Only repeats that follow each other are dropped: A, A, B, A becomes A, B, A.
    std::ranges::unique_copy(points, std::back_inserter(_pathPositions));

    GetNode().SetPosition(metrics.GetObstaclesPos(points.front()));
    if (_pathPositions.size() > 1) {
        InitGrandmaOrientation();
    }
}

void GuardController::InitGrandmaOrientation()
{
    _moveOrientation = GetOffset(0);
    GetNode().SetRotation(LookRotation(_moveOrientation));
}

Vec3 GuardController::GetOffset(int index) const
{
    const IVec2 from = _pathPositions[index];
    // Going forward, index must not be the last point, and going back it must not be 0, or this
    // reads outside the path. Walk keeps to that by having `_isBack` flipped at both ends before
    // the next leg.
    const IVec2 to = _pathPositions[_isBack ? index - 1 : index + 1];
    return {to.X - from.X, 0, to.Y - from.Y};
}

Routine GuardController::Walk()
{
    co_await Seconds(GameController::Current()->Data()->IsBoss() ? BossStartDelay : ClassicStartDelay);

    const int lastCorner = static_cast<int>(_pathPositions.size()) - 1;
    // With three points the corner runs 0, 1, 2, 1, 0 and then starts over.
    for (int corner = 0;;) {
        co_await WalkLeg(corner);
        corner += _isBack ? -1 : 1;
        // She turns while she takes the next leg's first step.
        if (corner == 0 || corner == lastCorner) {
            TurnBackGrandma();
        } else {
            TurnGrandma(corner);
        }
    }
}

Routine GuardController::WalkLeg(int index)
{
    _moveOrientation = GetOffset(index);
    // Counted once, before the first step: a turn from PlayTurnGradMaAnim that ends during the leg
    // replaces `_moveOrientation` by a vector of length one, which keeps the direction but not the
    // number of steps.
    const int steps = RoundToInt(std::max(std::abs(_moveOrientation.x), std::abs(_moveOrientation.z)));
    for (int step = 0; step < steps; ++step) {
        // A leg from (2, 1) to (2, 4) has the offset (0, 0, 3), so it takes three steps of one
        // unit each.
        const Vec3 target = GetNode().Position() + Normalized(_moveOrientation);
        co_await MoveToPosition(target);
    }
}

Routine GuardController::MoveToPosition(Vec3 target)
{
    const Rect cell = Rect::FromCenter({target.x, target.z}, Vec2(1));
    while (GameController::Current()->FindCarAtRect(cell)) {
        // While a car is in the way she stands in the walk's first pose. Clearing the name keeps
        // later rounds from stopping the clip again. A fight is left to play on.
        if (_curAnmName == STR_ANIM_WALK) {
            _animation->Sample(0);
            _animation->Stop();
            _curAnmName = {};
        }
        co_await Seconds(LookAgainAfter);
    }
    // PlayCrashAnim does not end the walk, so a step taken after a crash must not replace the
    // fight clip.
    if (_curAnmName != STR_ANIM_FIGHT) {
        PlayClip(STR_ANIM_WALK);
    }
    Tweens::Move(GetNode(), target, GRANDMA_MOVING_DURATION).Play();
    // The tween runs beside this routine, so the wait has to cover its length. The next step
    // measures its target from the position reached here.
    co_await Seconds(GRANDMA_MOVING_DURATION + RestAfterStep);
}

void GuardController::TurnBackGrandma()
{
    Tweens::Rotate(GetNode(), GetNode().Euler() - 2.0f * QuarterTurn, GRANDMA_TURN_DURATION).Play();
    _isBack = !_isBack;
}

void GuardController::PlayTurnGradMaAnim(Vec3 turnOrientation)
{
    const Vec3 from = Normalized(_moveOrientation);
    const Vec3 to = Normalized(turnOrientation);
    // The sign gives the side to turn to: from (0, 0, 1) to (1, 0, 0) is 1, a turn of plus 90
    // degrees, and to (-1, 0, 0) it is -1. Opposite directions give 0, so a half turn cannot come
    // from here and TurnBackGrandma makes it.
    const float quarters = std::round(from.z * to.x - from.x * to.z);
    Tweens::Rotate(GetNode(), GetNode().Euler() + quarters * QuarterTurn, GRANDMA_TURN_DURATION)
        .OnComplete(Guard([this, to] { _moveOrientation = to; }))
        .Play();
}

void GuardController::PlayCrashAnim(Vec3 turnOrientation)
{
    PlayClip(STR_ANIM_FIGHT);
    PlayTurnGradMaAnim(turnOrientation);
    StartRoutine(DestroySelf());
}

Routine GuardController::DestroySelf()
{
    co_await Seconds(FightDuration);
    GetNode().Destroy();
}

void GuardController::PlayClip(std::string_view name)
{
    _curAnmName = name;
    _animation->Play(name);
}

void GuardController::ApplySkin()
{
    // A skin of another type leaves her as she is.
    if (auto* skin = dynamic_cast<GuardSkinData*>(&Managers::Skin().PreLoadUserDataSkinRes(SkinType::Guard))) {
        ChangeSkin(*skin);
    }
}

void GuardController::ChangeSkin(GuardSkinData& skin)
{
    const auto model = skin.AbLoaded() ? skin.AbLoaded()->LoadAsset<Template>("Guard") : nullptr;
    // Tested before the old parts are removed, so a skin whose bundle or model is not there leaves
    // the present one in place.
    if (!model) {
        return;
    }
    // Choosing the skin that she already wears comes without notice.
    if (!_animation->Clips().empty()) {
        BeforeSkinChange();
    }

    for (const Node* part : model->Root().Children()) {
        part->Clone(_rootTf.Get());
    }
    _rootMeshEx->SyncSharedContent(model->Root());
    _animation->SetClip(std::string(STR_ANIM_WALK), skin.GetLoadedRes<Clip>(GuardSkinData::EGuardComp::Walk));
    _animation->SetClip(std::string(STR_ANIM_FIGHT), skin.GetLoadedRes<Clip>(GuardSkinData::EGuardComp::Fight));
    _animation->Rebind();

    // The clip goes on at the same fraction of its length: stopped at 0.25 of a 1 second clip, she
    // resumes at 0.5 in one of 2 seconds.
    if (_animation->Play(_curAnmName)) {
        _animation->Sample(_normalizedTimeBeforeChange * _animation->FindClip(_curAnmName)->Length());
    }
}

void GuardController::BeforeSkinChange()
{
    // The fraction has to be taken before the clip is stopped here and removed by ClearRoot.
    // Without a current clip it is 0.
    const std::shared_ptr<Clip> clip = _animation->FindClip(_curAnmName);
    _normalizedTimeBeforeChange = clip ? InverseLerp(0, clip->Length(), _animation->Time()) : 0;

    _animation->Stop();
    Toolkit::TransformExtention::DestroyAllChildren(*_rootTf, true, true);
    ClearRoot();
}

void GuardController::ClearRoot()
{
    _rootMeshEx->ClearSharedContent();
    _animation->SetClip(std::string(STR_ANIM_WALK), nullptr);
    _animation->SetClip(std::string(STR_ANIM_FIGHT), nullptr);
}

}  // namespace Velmora
