// Coins, gems and the coin box.
#include "core/player/UserDataManager.h"

#include "core/services/AnalyticsUserProperties.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

#include <limits>

namespace Velmora {

namespace {

// Describes one kind of money and holds no amount itself, which is why its methods are const and
// the two instances can be constants. The balance is in the synchronised document, while the total
// spent is in the preferences.
struct Currency {
    std::string_view Name;
    std::string_view BalanceKey;
    int StartingBalance;
    std::string_view SpentKey;
    std::string_view UserProperty;
    std::string_view EarnEvent;
    std::string_view SpendEvent;

    /// A debt can only come from a damaged document, and would have every smaller reward refused.
    int Balance() const { return std::max(0, Managers::SyncData().GetInt(BalanceKey, StartingBalance)); }

    bool SetBalance(int balance) const
    {
        // A refused balance leaves the document and the user property as they were, and the false
        // result keeps `Reward` from announcing it.
        if (balance < 0) {
            Log::Warning("{} should not be negative", Name);
            return false;
        }
        Managers::SyncData().SetInt(BalanceKey, balance);
        Managers::Analytics().SetUserProperty(UserProperty, balance);
        return true;
    }

    // Reports what was really added, not what was asked for. With 2147483600 in hand, a reward of
    // 100 stops at 2147483647, and both the event and the signal say 47. The signal comes after
    // the write, so listeners already read the new balance.
    void Reward(int amount, std::string_view way, const Signal<int>& changed) const
    {
        const int before = Balance();
        const int after = SaturatingAdd(before, amount);
        if (SetBalance(after)) {
            Report(EarnEvent, after - before, way);
            changed.Emit(after - before);
        }
    }

    bool Spend(int amount, std::string_view way, const Signal<int>& changed) const
    {
        // Everything is checked before anything is written, so a refusal leaves no trace. With 40
        // in hand, a price of 50 returns false; a price of 0 passes and is reported.
        if (amount < 0 || Balance() < amount) {
            return false;
        }
        UserDataManager::SetInt(SpentKey, SaturatingAdd(UserDataManager::GetInt(SpentKey, 0), amount));
        // The result can be ignored, because the check above has ruled out a negative remainder.
        SetBalance(Balance() - amount);
        Report(SpendEvent, amount, way);
        changed.Emit(-amount);
        return true;
    }

    static void Report(std::string_view event, int amount, std::string_view way)
    {
        Managers::Analytics().LogEvent(event, {{"amount", amount}, {"way", std::string(way)}});
    }
};

// The initialisers have to keep the order in which `Currency` declares its fields.
constexpr Currency Coin{.Name = "Coins",
                        .BalanceKey = SyncUserDataKeys::COINS,
                        .StartingBalance = UserDataManager::StartingCoins,
                        .SpentKey = UserDataKeys::CumulativeCoinsUsed,
                        .UserProperty = AnalyticsUserProperties::COIN_COUNT,
                        .EarnEvent = "token_get",
                        .SpendEvent = "token_used"};

constexpr Currency Gem{.Name = "Gems",
                       .BalanceKey = SyncUserDataKeys::GEMS,
                       .StartingBalance = 0,
                       .SpentKey = UserDataKeys::CumulativeGemsUsed,
                       .UserProperty = AnalyticsUserProperties::GEM_COUNT,
                       .EarnEvent = "gem_get",
                       .SpendEvent = "gem_used"};

/// The further the player gets, the more wins a box takes.
struct BoxStage {
    // The stage applies from the win after this one.
    int FirstWin;
    int WinsPerBox;
    int Coins;
};

// Must ascend by `FirstWin`, as `StageOf` keeps the last match. Each stage also has to begin where
// a box of the one before it is full: boxes fill at 3 wins, then at 8, 13 and 18, then at 28, 38
// and so on.
constexpr std::array BoxStages{BoxStage{0, 3, 50}, BoxStage{3, 5, 50}, BoxStage{18, 10, 80}};

/// The win that fills a stage's last box still belongs to that stage.
BoxStage StageOf(int classicWins)
{
    // With 0 wins no stage matches below, and the first one has to stand.
    BoxStage current = BoxStages.front();
    for (const BoxStage& stage : BoxStages) {
        // At 18 wins this still gives boxes of 5 wins and 50 coins; at 19 it gives 10 wins and 80
        // coins.
        if (classicWins > stage.FirstWin) {
            current = stage;
        }
    }
    return current;
}

}  // namespace

void UserDataManager::RegisterBalances()
{
    // Claims add to them, and a copy of the account's document may lack them.
    for (const Currency& currency : {Coin, Gem}) {
        Managers::SyncData().RegisterBalance(currency.BalanceKey, currency.StartingBalance);
    }
}

int UserDataManager::Coins() const
{
    return Coin.Balance();
}

// Writes the balance and the user property, but logs no earning or spending. A negative value is
// dropped, and the old balance stays.
void UserDataManager::SetCoins(int coins)
{
    Coin.SetBalance(coins);
}

void UserDataManager::RewardCoins(int amount, CoinEarnWay way)
{
    Coin.Reward(amount, NameOf(way), OnCoinChanged);
}

bool UserDataManager::UseCoins(int amount, CoinUseWay way)
{
    return Coin.Spend(amount, NameOf(way), OnCoinChanged);
}

int UserDataManager::Gems() const
{
    return Gem.Balance();
}

void UserDataManager::SetGems(int gems)
{
    Gem.SetBalance(gems);
}

void UserDataManager::RewardGems(int amount, GemEarnWay way)
{
    Gem.Reward(amount, NameOf(way), OnGemChanged);
}

bool UserDataManager::UseGems(int amount, GemUseWay way)
{
    return Gem.Spend(amount, NameOf(way), OnGemChanged);
}

// This and the next two methods read the same stored count, so start, length and reward change
// together.
int UserDataManager::GetLastStageCount() const
{
    return StageOf(CompletedClassicPuzzleCount()).FirstWin;
}

int UserDataManager::GetUpgradeLevelCount() const
{
    return StageOf(CompletedClassicPuzzleCount()).WinsPerBox;
}

int UserDataManager::GetCurrentBoxReward() const
{
    return StageOf(CompletedClassicPuzzleCount()).Coins;
}

// The stage comes from the stored count, not from `completedCount`, so that the bar before and
// after a win is measured on one scale. After the fourth win, 3 gives 0 and 4 gives 0.2, both in
// the stage of 5. Before the first win the header asks for -1, which is raised to 0.
float UserDataManager::GetRewardProgress(int completedCount) const
{
    return ProgressInCycle(std::max(completedCount, 0), GetLastStageCount(), GetUpgradeLevelCount());
}

float UserDataManager::ProgressInCycle(int count, int start, int length)
{
    // The remainder is taken in whole numbers before the division: count 7, start 3 and length 5
    // give 4 / 5 = 0.8, and count 8 wraps to 0. A zero length, as between two skins with the same
    // condition, would otherwise divide by zero.
    return length == 0 ? 0 : static_cast<float>((count - start) % length) / static_cast<float>(length);
}

}  // namespace Velmora
