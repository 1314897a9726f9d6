#include "city/progress/LegacyCityFile.h"

#include "Script/Utils/Global/IoUtils.h"
#include "Script/Utils/Global/TextUtils.h"
#include "city/table/CityConfigData.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

#include <map>

namespace Velmora::LegacyCityFile {

namespace {

struct OldBuildData {
    int Id = 0;
    int Level = 0;
};

struct OldCityData {
    int CityId = 0;
    std::vector<OldBuildData> Buildings;

    const BuildSetting* SettingOf(const OldBuildData& building) const
    {
        return CityConfigData::Ins().GetBuildSetting(CityId, building.Id);
    }

    bool IsKnown() const
    {
        return CityConfigData::Ins().GetCityConfig(CityId) &&
               std::ranges::all_of(Buildings, [this](const OldBuildData& each) { return SettingOf(each) != nullptr; });
    }

    bool IsCompleted() const
    {
        return std::ranges::all_of(
            Buildings, [this](const OldBuildData& each) { return each.Level >= SettingOf(each)->GetMaxLevel(); });
    }
};

struct AllCityData {
    /// By the city's id, as text.
    std::map<std::string, OldCityData> Cities;

    const OldCityData* Find(int cityId) const
    {
        const auto found = Cities.find(std::to_string(cityId));
        return found == Cities.end() ? nullptr : &found->second;
    }

    bool IsKnown() const
    {
        return std::ranges::all_of(Cities, [](const auto& entry) {
            return CityConfigData::Ins().GetCityConfig(TextUtils::ParseInt(entry.first).value_or(-1)) &&
                   entry.second.IsKnown();
        });
    }

    /// The first that is not completed, or else the last.
    int CurrentCityId() const
    {
        int cityId = 0;
        while (cityId + 1 < std::ssize(Cities) && Find(cityId) && Find(cityId)->IsCompleted()) {
            ++cityId;
        }
        return cityId;
    }
};

// A number that an int cannot hold reads as a missing one does.
void from_json(const Json& json, OldBuildData& building)
{
    building = {NumberOf<int>(json, "Id", 0), NumberOf<int>(json, "Level", 0)};
}

void from_json(const Json& json, OldCityData& city)
{
    city.CityId = NumberOf<int>(json, "CityId", 0);
    json.at("Buildings").get_to(city.Buildings);
}

void from_json(const Json& json, AllCityData& all)
{
    json.at("Cities").get_to(all.Cities);
}

/// Nothing writes the file, so one that cannot be read is left for a later start.
std::optional<AllCityData> ReadAll()
{
    std::optional<AllCityData> all;
    const auto take = [&all](std::string&& text) {
        // As a kill in the middle of a write may have left it, an empty file holds nothing.
        if (!text.empty()) {
            all = JsonUtils::ParseValue(text).get<AllCityData>();
        }
        return true;
    };
    IoUtils::ReadStoredFile(DATA_PATH, take, {.IfUnreadable = Platform::Files::Unreadable::Leave});
    return all;
}

}  // namespace

std::optional<CoinProgress> Read()
{
    const std::optional<AllCityData> all = ReadAll();
    if (!all || !all->IsKnown()) {
        return std::nullopt;
    }
    CoinProgress progress;
    progress.CityId = all->CurrentCityId();
    if (const OldCityData* city = all->Find(progress.CityId)) {
        for (const OldBuildData& building : city->Buildings) {
            progress.Levels.push_back(building.Level);
        }
    }
    return progress;
}

void Delete()
{
    // One that stays behind is recognised as used at the next start.
    Platform::Files::Remove(IoUtils::PersistentDataPathCombine(DATA_PATH));
}

}  // namespace Velmora::LegacyCityFile
