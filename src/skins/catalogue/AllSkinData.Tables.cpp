// Every skin and its price, in the order of the shop. Players' saves hold these ids, so none may ever change.
#include "skins/catalogue/AllSkinData.h"
#include "core/player/UserDataManager.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ExhaustSkinData.h"
#include "skins/catalogue/GuardSkinData.h"
#include "skins/catalogue/ThemeSkinData.h"

#include <span>
#include <stdexcept>

namespace Velmora::Script::Skin {

namespace {

// An entry without a third value sounds as itself, because the default of SoundId reads the Id set
// just before it; Id must therefore stay declared first. Guard {4, Coins(1250), 3} has id 4 and
// sound 3, while exhaust {4, Coins(1250)} has 4 for both.
struct Row {
    int Id;
    SkinTerms Terms;
    /// Of the engine or the shout, where it is not the skin's own id.
    int SoundId = Id;
};

constexpr auto Level = &SkinTerms::AtLevel;
constexpr auto Coins = &SkinTerms::Coins;
constexpr auto Gems = &SkinTerms::Gems;
constexpr SkinTerms Special = SkinTerms::Special();

// clang-format off
constexpr Row Cars[] = {
    {3, Level(0)}, {1, Level(5)}, {2, Level(20)}, {4, Level(40)}, {10, Level(80)},
    {5, Coins(2000)}, {8, Coins(2400)}, {9, Coins(2400)}, {15, Coins(2400)}, {21, Coins(2400)},
    {6, Coins(3000)}, {7, Coins(3000)}, {22, Coins(3000)}, {11, Coins(3600)},
    {24, Gems(150)}, {18, Gems(150)}, {17, Gems(200)}, {19, Gems(200)}, {20, Gems(200)}, {23, Gems(200)},
    {12, Special}, {13, Special}, {14, Special},
};

// Exhaust 0 costs nothing, yet ExhaustSkinData does not override IsUnlocked, so it counts as
// unlocked only when the ledger says that it is owned.
constexpr Row Exhausts[] = {
    {0, Coins(0)}, {1, Coins(1000)}, {2, Coins(1000)}, {3, Coins(1000)}, {4, Coins(1250)}, {5, Coins(1250)},
    {6, Coins(2000)}, {7, Coins(2000)}, {8, Coins(2000)}, {9, Coins(2000)}, {10, Coins(2000)}, {11, Coins(2000)},
};

// Theme 8 asks for 0 completed levels and so is unlocked from the start.
constexpr Row Themes[] = {
    {8, Level(0)}, {1, Level(10)}, {2, Level(30)}, {3, Level(60)}, {4, Level(100)}, {5, Level(140)},
    {6, Level(180)}, {7, Level(220)}, {0, Level(260)},
    {15, Coins(5000)}, {18, Coins(6000)}, {19, Coins(6000)},
    {12, Gems(300)}, {16, Gems(300)}, {14, Gems(400)}, {17, Gems(400)}, {20, Gems(400)},
    {21, Gems(600)}, {22, Gems(600)}, {23, Gems(600)}, {24, Gems(600)}, {25, Gems(600)},
    {9, Special}, {10, Special}, {11, Special},
};

// Guards 0 and 1 need not be owned, through GuardSkinData::IsUnlocked. A third value borrows
// another shout: 15 and 16 both use sound 0.
constexpr Row Guards[] = {
    {0, Coins(0)}, {1, Coins(0)}, {2, Coins(1250)}, {3, Coins(1250)}, {4, Coins(1250), 3},
    {5, Coins(2000)}, {6, Coins(2000), 3}, {7, Coins(2000)}, {18, Coins(2000), 14}, {19, Coins(2000), 14},
    {8, Coins(2400)}, {9, Coins(2400), 3}, {14, Coins(2400)}, {17, Coins(2400), 14}, {20, Coins(3000)},
    {13, Gems(150)}, {11, Gems(300)}, {12, Gems(300)}, {15, Gems(300), 0}, {16, Gems(300), 0},
    {10, Special},
};
// clang-format on

template <class Record>
std::shared_ptr<SkinInfo> CreateRecord(const Row& row)
{
    // Records with a sound take it as a second id; for the others SoundId is dropped. The choice
    // has to be made at compile time, because the branch not taken would not compile for that
    // Record.
    if constexpr (std::is_constructible_v<Record, int, int, SkinTerms>) {
        return std::make_shared<Record>(row.Id, row.SoundId, row.Terms);
    } else {
        return std::make_shared<Record>(row.Id, row.Terms);
    }
}

// FirstId is the id that a placeholder gets at index 0. Cars count from 1: with the 23 rows above,
// growing to 25 tries id 24 at index 23, which is taken, and then makes id 25 at index 24.
template <class Record, int FirstId = 0>
class SkinDataOf final : public SkinData {
public:
    explicit SkinDataOf(std::span<const Row> rows) : SkinData(InnerCreateRawData(rows)) {}

private:
    // Static because it runs to feed the base constructor, before the base exists.
    static SkinInfos InnerCreateRawData(std::span<const Row> rows)
    {
        SkinInfos records;
        for (const Row& row : rows) {
            records.push_back(CreateRecord<Record>(row));
        }
        return records;
    }

    std::shared_ptr<SkinInfo> InnerCreateTmpRawDataSkinInfo(int id) const override
    {
        // Empty terms give a normal skin with an Unknown way and a condition of -1; its sound id
        // falls back to `id`.
        return CreateRecord<Record>({id, {}});
    }
    int CreateAlterSizeDefaultId(int index) const override { return FirstId + index; }
};

using SkinData_Car = SkinDataOf<CarSkinData, 1>;
using SkinData_Exhaust = SkinDataOf<ExhaustSkinData>;
using SkinData_Theme = SkinDataOf<ThemeSkinData>;
using SkinData_Guard = SkinDataOf<GuardSkinData>;

/// The very first level keeps to two colours.
std::unique_ptr<SkinData> CreateCars()
{
    auto cars = std::make_unique<SkinData_Car>(Cars);
    // The result is used unchecked, so Cars must keep a row with the default car id. The cast
    // holds because SkinData_Car creates only CarSkinData.
    auto& first = static_cast<CarSkinData&>(*cars->ArrangedData().GetDataById(UserDataManager::DEFAULT_CAR_SKIN_ID));
    first.BodySkinDataIns.LimitedColorNames = {"color_1", "color_2"};
    first.BodySkinDataIns.LimitedColorLevelIndex = {0};
    return cars;
}

}  // namespace

std::unique_ptr<SkinData> AllSkinData::CreateSkinData(SkinType type)
{
    switch (type) {
    case SkinType::Car:
        return CreateCars();
    case SkinType::Exhaust:
        return std::make_unique<SkinData_Exhaust>(Exhausts);
    case SkinType::Theme:
        return std::make_unique<SkinData_Theme>(Themes);
    case SkinType::Guard:
        return std::make_unique<SkinData_Guard>(Guards);
    default:
        throw std::out_of_range("type");
    }
}

}  // namespace Velmora::Script::Skin
