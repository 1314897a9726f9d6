// Assets by their short names, and the decorations made of them.
#include "core/scenes/Utils.h"

#include "Script/Utils/Addressable/CachedLabelPathsMgr.h"
#include "Script/Utils/Global/TextUtils.h"
#include "core/assets/AddressableUtils.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Velmora::Utils {

namespace {

// These counts bound the numbers put into addresses and text keys, so they must match the assets
// and texts that exist.
constexpr int EmojiCount = 6;
constexpr int PraiseCount = 6;
constexpr int PityCount = 3;
constexpr int HandFrameCount = 4;

void LoadRandomEmoji(std::string_view mood, Node& owner, SpriteCallback callback)
{
    // The mood is part of the file name: "success" with 2 gives emoji_success_2.png.
    const std::string address =
        fmt::format("Common/Image/Done/emoji/emoji_{}_{}.png", mood, Random::Range(0, EmojiCount));
    const AssetHandle<Sprite> load = AddressableUtils::AsyncLoadAs<Sprite>(owner, address);
    load.OnCompleted(&owner,
                     [callback = std::move(callback)](const AssetHandle<Sprite>& done) { callback(done.Result()); });
}

// Four swings of 0.15 seconds go out, back, out and back, 0.6 seconds in all. The number must stay
// even, or the button would end at the enlarged scale.
Tween DoublePulse(Node& button, float scale)
{
    constexpr float SwingDuration = 0.15f;
    constexpr int Swings = 4;
    return Tweens::Scale(button, scale, SwingDuration).Loops(Swings, Loop::BackAndForth);
}

// Takes a Ref because the button may be destroyed during the first wait, and so tests it
// afterwards.
Routine Breathe(Ref<Node> button)
{
    constexpr float FirstDelay = 0.3f;
    constexpr float FirstScale = 1.2f;
    constexpr float Rest = 3;
    constexpr float LaterScale = 1.3f;

    co_await Seconds(FirstDelay);
    if (button) {
        DoublePulse(*button, FirstScale).Play();
        // The pause begins together with the first pulse, which is over after 0.6 seconds, so the
        // two never scale the button at once. Each later round takes 3 + 0.6 = 3.6 seconds.
        Sequence(button.Get()).Pause(Rest).Append(DoublePulse(*button, LaterScale)).Loops(Tween::Forever).Play();
    }
}

}  // namespace

Node* InstantiateFromAb(std::string_view bundleName, std::string_view name, Node* parent, Keep keep)
{
    const std::shared_ptr<Template> source = LoadBundleAs<Template>(bundleName, name);
    if (!source) {
        return nullptr;
    }
    Node& copy = source->Instantiate(parent);
    // Attaching to a parent keeps the local pose, so the template's own position and rotation are
    // written back as world values. The scale is not restored.
    if (keep == Keep::WorldPose) {
        copy.SetPosition(source->Root().Position());
        copy.SetRotation(source->Root().Rotation());
    }
    return &copy;
}

Node* InstantiateFromCommonAb(std::string_view name, Node* parent)
{
    return InstantiateFromAb(COMMONAB_NAME, name, parent);
}

void UnLoadAb(std::string_view name)
{
    AssetBundleHelper::Unload(name);
}

std::shared_ptr<Asset> LoadBuildRes(std::string_view labelName, std::string_view name)
{
    // Two lookups: the label and short name give a full address, then the cache loads that address
    // synchronously. The caller waits for the asset.
    const std::string address =
        Toolkit::CachedLabelPathsMgr::Ins<BuildManager>().GetLoadedPath(std::string(labelName), name);
    return Toolkit::CachedAddressableMgr::Ins<BuildManager>().SyncCacheLoad(address);
}

Node* InstantiateFromAALabelCity(std::string_view name, Node* parent)
{
    // An asset of another type also ends as null here, through the dynamic cast in LoadBuildResT.
    const std::shared_ptr<Template> source = LoadBuildResTLabelCity<Template>(name);
    return source ? &source->Instantiate(parent) : nullptr;
}

void GetRandomSucEmoji(Node& owner, SpriteCallback callback)
{
    LoadRandomEmoji("success", owner, std::move(callback));
}

void GetRandomFailEmoji(Node& owner, SpriteCallback callback)
{
    LoadRandomEmoji("fail", owner, std::move(callback));
}

std::string GetRandomPraiseWorld()
{
    // The number completes the text key, so 3 looks up "Win-praise3".
    return TextUtils::GetLocalizedString(fmt::format("Win-praise{}", Random::Range(0, PraiseCount)));
}

std::string GetRandomPityWorld()
{
    return TextUtils::GetLocalizedString(fmt::format("Fail-pity{}", Random::Range(0, PityCount)));
}

std::vector<std::shared_ptr<Sprite>> GetHandsSprites(Node& owner)
{
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int number = 1; number <= HandFrameCount; ++number) {
        const std::string address = fmt::format("Tutorial/Image/Hand/img_hand_{}.png", number);
        // Waits for each frame before asking for the next, so the vector keeps the order of the
        // numbers, which start at 1.
        frames.push_back(AddressableUtils::AsyncLoadAs<Sprite>(owner, address).Wait());
    }
    return frames;
}

std::vector<Ref<Node>> CreateDoneParticle(Node* parent)
{
    Node* first = InstantiateFromCommonAb("done_fireworks", parent);
    if (!first) {
        return {};
    }
    Node* second = InstantiateFromCommonAb("done_fireworks", parent);
    // Mirrors across the parent's vertical axis: (200, 50, 0) becomes (-200, 50, 0).
    second->SetLocalPosition(first->LocalPosition() * Vec3(-1, 1, 1));
    // The half turn about the vertical axis makes the second firework face the other way.
    second->SetLocalRotation(FromYaw(180) * second->LocalRotation());
    return {first, second};
}

void PlayButtonLoopBreathAnim(Component& owner, Node& button)
{
    // The owner's routine carries only the first delay. After that the repeating sequence is bound
    // to the button, not to the owner.
    owner.StartRoutine(Breathe(button));
}

TweenHandle DoCycleOfRatation(Node& node, float duration)
{
    // Linear easing keeps the speed even where one turn meets the next. The handle lets the caller
    // stop the endless loop.
    return Tweens::SpinLocal(node, {0, 0, 360}, duration).Eased(Ease::Linear).Loops(Tween::Forever).Play();
}

}  // namespace Velmora::Utils
