// Prizes that a saved change has won and a panel is yet to pay.
#include "core/player/UserDataManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Velmora {

using SyncUserDataKeys::PRIZES;

namespace {

/// None when the amount or its way cannot be read.
template <class Way>
std::optional<std::pair<int, Way>> AmountIn(const Json& prize, std::string_view amountKey, std::string_view wayKey)
{
    const int amount = DictionaryExtension::GetInt(prize, amountKey, 0);
    const std::optional<Way> way = ParseEnum<Way>(DictionaryExtension::GetString(prize, wayKey).value_or(""));
    // Both halves are needed, because a reward cannot be paid without its way. A missing amount
    // reads as 0 and fails here too.
    if (amount > 0 && way) {
        return std::pair(amount, *way);
    }
    return std::nullopt;
}

}  // namespace

// Only positive amounts are noted, each with its way. The keys and the names from `NameOf` are
// read back by `AmountIn` in a later run, so changing one makes prizes already saved unreadable.
void UserDataManager::OwePrize(std::string_view name, const Prize& prize)
{
    Json noted = Json::object();
    if (prize.Coins > 0) {
        noted["coins"] = prize.Coins;
        noted["coin_way"] = NameOf(prize.CoinWay);
    }
    if (prize.Gems > 0) {
        noted["gems"] = prize.Gems;
        noted["gem_way"] = NameOf(prize.GemWay);
    }
    Managers::SyncData().SetDictionaryMember(PRIZES, name, std::move(noted));
}

void UserDataManager::ForgetPrize(std::string_view name)
{
    SyncDataManager& save = Managers::SyncData();
    save.RemoveDictionaryMember(PRIZES, name);
    // An empty dictionary would still count as a value, and the next start would wait and log for
    // nothing.
    if (const Json* prizes = save.GetDictionary(PRIZES); prizes && prizes->empty()) {
        save.RemoveValue(PRIZES);
    }
}

Routine UserDataManager::PayPrizesLeftUnpaid()
{
    // Looked up before the wait, so a start with nothing noted ends here and leaves later prizes
    // to their panels.
    if (!Managers::SyncData().GetValue(PRIZES)) {
        co_return;
    }
    // Onto the copy that the first merge with the server leaves.
    co_await Until(&Managers::IsReady);
    const Json* noted = Managers::SyncData().GetDictionary(PRIZES);
    // A copy, because the rewards below write to the same document that `noted` points into.
    const Json prizes = noted ? *noted : Json::object();
    Log::Info("Paying {} prizes that the last run left unpaid", prizes.size());
    for (const auto& [name, prize] : prizes.items()) {
        const auto coins = AmountIn<CoinEarnWay>(prize, "coins", "coin_way");
        const auto gems = AmountIn<GemEarnWay>(prize, "gems", "gem_way");
        // Coins and gems are judged apart, so an unreadable half does not hold back the other.
        if (coins) {
            RewardCoins(coins->first, coins->second);
        }
        if (gems) {
            RewardGems(gems->first, gems->second);
        }
        if (!coins && !gems) {
            Log::Warning("The save notes a prize \"{}\" that pays nothing", name);
        }
    }
    // Removes unreadable notes as well, so they are not warned about at every start. Nothing
    // suspends the routine between reading the prizes and this line.
    Managers::SyncData().RemoveValue(PRIZES);
}

}  // namespace Velmora
