/*
 * Takes a player through a festival, from opening its gift to the end of the event, and checks
 * what is owned and what is worn. The fixture's constructor already opens the gift, so a test
 * starts with the choice between claiming and keeping for later. The event list is shared static
 * state, which the destructor empties so that no later test meets this festival.
 */
#include "platform/system/Device.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;

class Festival : public LevelTest {
protected:
    static constexpr int GiftCar = 12;
    static constexpr int GiftGrandma = 10;
    static constexpr double Day = 24 * 60 * 60;

    /// A player of two days' standing has opened the gift of a festival that ends tomorrow.
    Festival()
    {
        // The clock has to move before the event times are taken from it: two days added
        // afterwards would carry it past an end only 24 hours away.
        TestClock().Advance(2 * Day);
        const std::int64_t utc = Time::UnixSeconds();
        // The event times are in the device's local time, hence the offset added to UTC.
        const DateTime now = TimeUtils::UnixTimeToDateTime(utc + Platform::Device::UtcOffsetSeconds(utc));
        FestivalEventData::Events = {{.Name = "Christmas",
                                      .StartTime = now - 24h,
                                      .DontShowDialogTime = now + 1h,
                                      .EndTime = now + 24h,
                                      .CarSkinId = GiftCar,
                                      .GuardSkinId = GiftGrandma,
                                      .Id = 7}};
        CheckForFestival();
        TapWhenReady("FestivalEventPanel/OpenBtn");
    }

    ~Festival() override { FestivalEventData::Events.clear(); }

    /// In a fresh scene, before its level is built.
    void CheckForFestival()
    {
        Load(Levels::ParseDrawing(OneCar));
        Scenes::Load(Utils::PARKING_SCENE_NAME).Wait();
        Level().StartRoutine(Level().ShowFestivalEventPanelIfNeed());
    }
};

TEST_F(Festival, GiftsKeptForLaterAreOwnedButNotWorn)
{
    // The button for later is not there as soon as the gift is opened; it has to be waited for.
    EXPECT_FALSE(CanTap("LaterBtn"));
    TapWhenReady("LaterBtn");
    RunUntil([] { return Level().IsPlayable() && Shown("SkinToast"); });

    EXPECT_THAT(Level().Cars(), testing::SizeIs(1));
    EXPECT_TRUE(Player().IsCarSkinUnlocked(GiftCar) && Player().IsGuardUnlocked(GiftGrandma));
    EXPECT_EQ(Player().CurrentCarSkinId(), UserDataManager::DEFAULT_CAR_SKIN_ID);
    EXPECT_EQ(Player().CurrentFestivalId(), 0);
    EXPECT_FALSE(Managers::Skin().GetFestivalEvent());
}

TEST_F(Festival, GiftsAreWornUntilItEnds)
{
    TapWhenReady("FestivalEventPanel/ClaimBtn");
    AwaitReload();
    RunUntil([] { return Level().IsPlayable(); });
    EXPECT_EQ(Managers::Skin().GetCurLoadedCarSkinData()->Id, GiftCar);
    EXPECT_EQ(Player().CurrentGuardSkin(), GiftGrandma);

    // The festival had one day left, so two days take the clock past its end.
    TestClock().Advance(2 * Day);
    Managers::Skin().CheckFestivalSkin();
    CheckForFestival();
    TapWhenReady("FestivalEventEndPanel/ClaimBtn");
    RunUntil([] { return Level().IsPlayable() && Shown("SkinToast"); });
    EXPECT_EQ(Player().CurrentCarSkinId(), UserDataManager::DEFAULT_CAR_SKIN_ID);
    // The end of the festival takes the skin off the cars but leaves it unlocked.
    EXPECT_TRUE(Player().IsCarSkinUnlocked(GiftCar));
    EXPECT_EQ(Player().CurrentFestivalId(), 0);
}

}  // namespace
}  // namespace Velmora
