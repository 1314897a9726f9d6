// Authored lists whose items are taken by index, at random or in turn.
#pragma once

#include "Script/Utils/Config/Base_SO.h"
#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

#include <vector>

namespace Velmora {
class Sprite;
}

namespace Velmora::Script::Utils {

template <class T>
class BaseList_SOT;

/// A list of any item type. The caller names the type, and gets `std::bad_cast` for the wrong one.
class BaseList_SO : public Base_SO {
public:
    static void Describe(TypeBuilder<BaseList_SO>& type);

    template <class T>
    BaseList_SOT<T>& Of()
    {
        return dynamic_cast<BaseList_SOT<T>&>(*this);
    }

    void ResetAscIndex() { _curAscIndex = 0; }

protected:
    int _curAscIndex = 0;
};

/// Where there is no such item, the result is empty or all zero.
template <class T>
class BaseList_SOT : public BaseList_SO {
public:
    bool HasItem() const { return !Items.empty(); }
    T GetItem(int index) const { return ExtentionHelper::SafeGetAt(Items, index, NoItem()); }
    T GetRandomItem() const { return HasItem() ? Random::Pick(Items) : NoItem(); }

    /// Each in turn, and then the first again.
    T AscGetItem()
    {
        const int count = ExtentionHelper::SafeGetLength(Items);
        return count == 0 ? NoItem() : GetItem(std::exchange(_curAscIndex, (_curAscIndex + 1) % count));
    }

    std::vector<T> Items;

private:
    static T NoItem()
    {
        if constexpr (std::is_same_v<T, Color>) {
            return Color::Clear();
        } else {
            return T{};
        }
    }
};

class ColorList_SO final : public BaseList_SOT<Color> {
public:
    static void Describe(TypeBuilder<ColorList_SO>& type);
};

class SpriteList_SO final : public BaseList_SOT<std::shared_ptr<Sprite>> {
public:
    static void Describe(TypeBuilder<SpriteList_SO>& type);
};

}  // namespace Velmora::Script::Utils
