/*
 * Builds the table of ad units from the settings and answers look-ups in it. No table is kept:
 * each call makes a new one, and the filtered lists ask the plug-in for its mediation, so a change
 * of mediation shows in the next call. The searches for one unit go through FindCurrent and hand
 * out copies.
 */
#include "ads/handler/AdConfig.h"

#include "ads/sdk/QuibSdkAndroid.h"
#include "platform/storage/Settings.h"

namespace Velmora::QuibSdk::AdConfig {

using Platform::Settings;

namespace {

std::vector<AdData> TableOf(const Platform::AdAccount& account)
{
    std::vector<AdData> table;
    const auto addUnits = [&table](Mediation mediation, const Platform::AdUnitIds& ids) {
        table.push_back({BannerData{AdPosition::BottomCenter}, &AdType::Banner::Default, ids.Banner, mediation});
        table.push_back({InterstitialData{}, &AdType::Interstitial::Default, ids.Interstitial, mediation});
        // No MRec unit is added, so GetAdData finds nothing for AdType::MRec::Default.
        table.push_back({RewardedVideoData{}, &AdType::RewardedVideo::MainRewarded, ids.Rewarded, mediation});
    };
    addUnits(Mediation::Max, account.Max);
    addUnits(Mediation::Admob, account.Admob);
    return table;
}

std::vector<AdData> UnitsByMediation(bool ofCurrent)
{
    const Mediation current = QuibSdkAndroid::GetMediation();
    std::vector<AdData> units = AndroidAdDataList();
    // Drops the units whose match differs from what was asked. With Max in use, true leaves the
    // three Max units and false the three Admob ones.
    std::erase_if(units, [=](const AdData& unit) { return (unit.Mediation == current) != ofCurrent; });
    return units;
}

template <class Value, class Member>
std::optional<AdData> FindCurrent(const Value& value, Member member)
{
    const std::vector<AdData> units = CurrMediationAdUnitConfigArray();
    const auto found = std::ranges::find(units, value, member);
    // A copy, since the list ends with this function.
    return found == units.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

const std::string& AndroidAppAdId()
{
    return Settings::Get().Ads.SdkKey;
}

std::vector<AdData> AndroidAdDataList()
{
    return TableOf(Settings::Get().Ads.Android);
}

const std::string& IosAppAdId()
{
    return AndroidAppAdId();
}

std::vector<AdData> IOSAdDataList()
{
    return TableOf(Settings::Get().Ads.Ios);
}

std::vector<AdData> AdUnitConfigArray()
{
    return AndroidAdDataList();
}

std::vector<AdData> CurrMediationAdUnitConfigArray()
{
    return UnitsByMediation(true);
}

std::vector<AdData> OppMediationAdUnitConfigArray()
{
    return UnitsByMediation(false);
}

std::optional<AdData> GetAdData(const AdType& adType)
{
    // Compares addresses, as an AdType cannot be copied.
    return FindCurrent(&adType, &AdData::Type);
}

std::optional<AdData> GetAdDataById(std::string_view adUnitId)
{
    return FindCurrent(adUnitId, &AdData::Id);
}

const AdType* GetAdTypeById(std::string_view adUnitId)
{
    const std::optional<AdData> unit = GetAdDataById(adUnitId);
    // The pointer outlives the local copy, because the table points Type at AdType's static
    // objects.
    return unit ? unit->Type : nullptr;
}

}  // namespace Velmora::QuibSdk::AdConfig
