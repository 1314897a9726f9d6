/*
 * Loads the assets listed in the catalogue of the store that is already in place, and tries the
 * clips of the templates among them against their own nodes.
 */
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

void ExpectClipsFit(const Template& source)
{
    for (const ClipPlayer* player : source.Root().GetAllInChildren<ClipPlayer>()) {
        for (const auto& [name, clip] : player->Clips()) {
            for (const ClipTrack& track : clip->Tracks()) {
                // Constructing a binding looks up the track's target below the player's node and
                // throws if it does not fit, so the construction is the whole check.
                EXPECT_NO_THROW(ClipBinding(player->GetNode(), track)) << clip->Address() << " in " << source.Address();
            }
        }
    }
}

using BuiltContent = EngineTest;

TEST_F(BuiltContent, EveryAssetLoadsAndEveryClipFindsItsNodes)
{
    const Catalogue& catalogue = AssetStore::Get().GetCatalogue();
    // With an empty catalogue the loop would pass without testing anything.
    ASSERT_FALSE(catalogue.Entries().empty());
    std::vector<std::shared_ptr<Asset>> held;  // So that what many refer to is read once.
    for (const auto& [address, location] : catalogue.Entries()) {
        EXPECT_TRUE(held.emplace_back(Assets::Load(address))) << address;
        // A failed load leaves a null pointer here. The cast then yields null too, so the fault is
        // reported once and the loop goes on.
        if (const auto* source = dynamic_cast<const Template*>(held.back().get())) {
            ExpectClipsFit(*source);
        }
    }
}

}  // namespace
}  // namespace Velmora
