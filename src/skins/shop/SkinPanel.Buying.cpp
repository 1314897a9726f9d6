// What a tap on a card does.
#include "skins/shop/SkinPanel.h"
#include "core/player/UserDataManager.h"
#include "core/services/AnalyticsUserProperties.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "hud/offers/GetGemPanel.h"
#include "hud/offers/WatchRVPanel.h"
#include "skins/SkinManager.h"
#include "skins/catalogue/SkinLedger.h"
#include "skins/popups/UnlockSkinPanel.h"

#include <fmt/format.h>

namespace Velmora {

namespace {

// What is reported for a type when one of its skins is put on or paid for.
struct Bookkeeping {
    std::string_view UserProperty;
    CoinUseWay CoinWay;
    /// None for what is never sold for gems.
    std::optional<GemUseWay> GemWay;
};

constexpr PerSkinType<Bookkeeping> Books{{{
    {AnalyticsUserProperties::SKIN_CAR, CoinUseWay::BuyCarSkin, GemUseWay::BuyCarSkin},
    {AnalyticsUserProperties::SKIN_EXHAUST, CoinUseWay::BuyExhaustSkin, std::nullopt},
    {AnalyticsUserProperties::SKIN_THEME, CoinUseWay::BuyTheme, GemUseWay::BuyThemeSkin},
    {AnalyticsUserProperties::SKIN_GUARD, CoinUseWay::BuyGuard, GemUseWay::BuyGuard},
}}};

}  // namespace

void SkinPanel::OnClickCell(const SkinInfo& cellData)
{
    // Taps are dropped while the shop is locked, and the skin already worn has nothing left to do.
    if (IsCellDisableClick || cellData.IsSelected()) {
        return;
    }
    if (cellData.IsUnlocked()) {
        UseSkin(cellData);
    } else {
        BuySkin(cellData);
    }
    // The tap may have changed what is owned or worn, so the open tab's cards are drawn again.
    // After a purchase this replaces the price with the owned mark.
    NotifyCellClicked();
}

void SkinPanel::UseSkin(const SkinInfo& record)
{
    // Locks the other cards, since this path goes on to close the shop.
    IsCellDisableClick = true;
    const SkinLedger& ledger = SkinLedger::Of(record.Type);
    IAnalytics& analytics = Managers::Analytics();
    // Logged before ApplyNewSkin, because "from_id" has to be the skin worn until now.
    analytics.LogEvent(fmt::format("Skin_change_{}", ledger.EventWord),
                       {{"from_id", ledger.CurrentId()}, {"to_id", record.Id}});
    analytics.SetUserProperty(Books[record.Type].UserProperty, record.Id);
    ApplyNewSkin(record);
}

/// A player who cannot pay is shown how to earn more.
void SkinPanel::BuySkin(const SkinInfo& record)
{
    const bool isForGems = record.UnlockWay == UnlockSkinWay::Gem;
    // A skin that is earned in some other way, such as by level, cannot be bought, so a tap on it
    // opens nothing.
    if (!isForGems && record.UnlockWay != UnlockSkinWay::Coin) {
        return;
    }
    if (isForGems ? UnlockSkinByGem(record) : UnlockSkinByCoin(record)) {
        AfterUnlockSkin(record);
    } else {
        Panel::Open(isForGems ? GetGemPanel::PATH : WatchRVPanel::PATH);
    }
}

bool SkinPanel::UnlockSkinByCoin(const SkinInfo& record)
{
    // The exact price is enough: at a price of 500, a player with 500 coins pays and one with 499
    // is refused. On refusal nothing is unlocked or spent.
    if (Managers::UserData().Coins() < record.UnlockCondition) {
        return false;
    }
    Managers::Skin().UnlockSkin(record.Type, record.Id);
    Managers::UserData().UseCoins(record.UnlockCondition, Books[record.Type].CoinWay);
    return true;
}

bool SkinPanel::UnlockSkinByGem(const SkinInfo& record)
{
    const std::optional<GemUseWay> way = Books[record.Type].GemWay;
    // The way is tested before the balance, and this test is also what allows it to be
    // dereferenced below. A type without one is refused however many gems there are.
    if (!way || Managers::UserData().Gems() < record.UnlockCondition) {
        return false;
    }
    Managers::Skin().UnlockSkin(record.Type, record.Id);
    Managers::UserData().UseGems(record.UnlockCondition, *way);
    return true;
}

void SkinPanel::AfterUnlockSkin(const SkinInfo& record)
{
    IsCellDisableClick = true;
    // The popup may be ready only after the shop has gone, so the shop is held as a Ref and tested
    // before connecting. Both lambdas refer to the record itself, which must therefore outlive the
    // popup.
    Panel::Open<UnlockSkinPanel>(UnlockSkinPanel::PATH, nullptr, [shop = Ref(*this), &record](UnlockSkinPanel& popup) {
        popup.Init(record.Type, record, true, true);
        if (shop) {
            popup.OnContinueClickEvent.Connect(shop.Get(), [shop, &record] { shop->ApplyNewSkin(record); });
        }
    });
}

void SkinPanel::ApplyNewSkin(const SkinInfo& record)
{
    // Both ways of putting a skin on, at once or after the popup, end here. OnClose also clears
    // the open tab's red dot, which the popup's Init has asked for again after a purchase.
    Managers::Skin().ChangeSkin(record.Type, record.Id);
    OnClose();
}

}  // namespace Velmora
