// One entry of the skin catalogue: what it is, how it is obtained, and whether the player has it.
#pragma once

#include "skins/catalogue/SkinType.h"

#include <string>

namespace Velmora {

class Image;

enum class UnlockSkinWay { Unknown, Level, Coin, Gem };
VELMORA_ENUM(UnlockSkinWay, Unknown, Level, Coin, Gem);

/// A special skin comes from a festival, and shows in the shop only once it is owned.
enum class SkinKinds { Special, Normal };

/// How a skin is obtained.
struct SkinTerms {
    static constexpr SkinTerms AtLevel(int completedClassics) { return {UnlockSkinWay::Level, completedClassics}; }
    static constexpr SkinTerms Coins(int price) { return {UnlockSkinWay::Coin, price}; }
    static constexpr SkinTerms Gems(int price) { return {UnlockSkinWay::Gem, price}; }
    static constexpr SkinTerms Special() { return {UnlockSkinWay::Unknown, 0, SkinKinds::Special}; }

    UnlockSkinWay Way = UnlockSkinWay::Unknown;
    int Condition = -1;
    SkinKinds Kinds = SkinKinds::Normal;
};

class SkinInfo {
public:
    virtual ~SkinInfo() = default;

    /// Owned, or a level skin whose level has been reached. Those never enter the owned sets.
    virtual bool IsUnlocked() const;
    /// It is the one in use.
    bool IsSelected() const;
    /// Loads its picture into the image, unless that is gone by then.
    void ShowThumbnail(Image& picture) const;

    /// Unique within its type.
    const int Id;
    /// The price, or the number of completed classic levels.
    const int UnlockCondition;
    const SkinType Type;
    const UnlockSkinWay UnlockWay;
    const Velmora::SkinKinds SkinKinds;
    const std::string ThumbnailName;
    /// The name of its bundle.
    const std::string AbName;
    /// A placeholder.
    bool IsTmp = false;

protected:
    SkinInfo(SkinType type, int id, SkinTerms terms);
};

}  // namespace Velmora
