/*
 * Holds one shared list of face sprites and one widget template, which PreLoad requests and
 * callbacks fill in as the assets arrive. Until then the getters return what is there, so callers
 * must cope with an empty list and a null template.
 */
#include "game/lot/EmojiCache.h"

#include "core/assets/AddressableUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Velmora::EmojiCache {

namespace {

constexpr int FaceCount = 9;
constexpr std::string_view WidgetPath = "Lot/Prefab/Emoji.prefab";

struct Loaded {
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::shared_ptr<Template> Emoji;
};

Loaded& Cache()
{
    static Loaded loaded;
    return loaded;
}

void LoadFace(int number)
{
    const std::string address = fmt::format("Common/Image/GameEmoji/emoji_attack_{}.png", number);
    AddressableUtils::AsyncLoadDontReleaseAs<Sprite>(address).OnCompleted([](const AssetHandle<Sprite>& done) {
        // Faces are listed in the order of their arrival, so a place in the list does not tell the
        // face's number, and one that fails leaves no gap.
        if (done.Result()) {
            Cache().Sprites.push_back(done.Result());
        }
    });
}

}  // namespace

void PreLoad()
{
    if (Cache().Sprites.empty()) {
        for (int number = 1; number <= FaceCount; ++number) {
            LoadFace(number);
        }
    }
    if (!Cache().Emoji) {
        AddressableUtils::AsyncLoadDontReleaseAs<Template>(WidgetPath)
            .OnCompleted([](const AssetHandle<Template>& done) { Cache().Emoji = done.Result(); });
    }
}

// The list can still grow after this returns, which may invalidate iterators into it.
const std::vector<std::shared_ptr<Sprite>>& Sprites()
{
    return Cache().Sprites;
}

const Template* Emoji()
{
    return Cache().Emoji.get();
}

}  // namespace Velmora::EmojiCache
