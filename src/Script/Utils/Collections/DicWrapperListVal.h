// An owning dictionary whose values are lists, checked and released item by item.
#pragma once

#include "Script/Utils/Collections/DicWrapper.h"
#include "Script/Utils/Extention/ExtentionHelper.Collections.h"

#include <vector>

namespace Velmora::Script::Utils {

// Keeps a list of items under each key and applies checks and release hooks to the single item.
// Adding and removing an item both pass through Admits, so an item that the checks refuse can be
// neither added nor removed while IsCheckBeforeAdd is on. When a whole list leaves through the
// base class, its release step calls InnerReleaseVal, which hands the items one by one to the same
// ReleaseValItem that a single removal uses.
template <class Key, class Item>
class DicWrapperListVal : public DicWrapper<Key, std::vector<Item>> {
public:
    using DicWrapper<Key, std::vector<Item>>::DicWrapper;

    bool AddToValueList(const Key& key, Item item)
    {
        // With IsAddAllowSameKey off, a key that already has an item takes no second one.
        if (!Admits(key, item) || (!IsAddAllowSameKey && ExtentionHelper::HasAnyValueListItem(this->Dic(), key))) {
            return false;
        }
        ExtentionHelper::AddToValueList(this->Dic(), key, std::move(item));
        return true;
    }

    /// Releases the item, whatever `IsTryReleaseValAfterRemove` says. The arguments are copies because they may
    /// name what is being removed.
    bool RemoveFromValueList(Key key, Item item)
    {
        if (!Admits(key, item) ||
            !ExtentionHelper::RemoveFromValueList(this->Dic(), key, item, IsRemoveValueListIfEmpty)) {
            return false;
        }
        // Comes after the removal, so a release hook no longer finds this item in its place and
        // may use the dictionary.
        ReleaseValItem(key, item);
        return true;
    }

    bool CheckValueItem(const Key& key, const Item& item) const
    {
        return FuncCheckValueItem ? FuncCheckValueItem(key, item) : InnerCheckValueItem(key, item);
    }

    bool IsAddAllowSameKey = true;
    bool IsRemoveValueListIfEmpty = false;
    std::function<bool(const Key&, const Item&)> FuncCheckValueItem;
    std::function<bool(const Key&, Item&)> FuncReleaseValueListItem;

protected:
    virtual bool InnerCheckValueItem(const Key&, const Item&) const { return true; }
    virtual bool InnerReleaseValueItem(Item&) { return false; }

    bool InnerReleaseVal(const Key& key, std::vector<Item>& items) override
    {
        for (Item& item : items) {
            ReleaseValItem(key, item);
        }
        // True even if some items were refused: of three items whose second fails its check, the
        // first and third are still offered for release.
        return true;
    }

private:
    bool Admits(const Key& key, const Item& item) const
    {
        return !this->IsCheckBeforeAdd || (this->CheckKey(key) && CheckValueItem(key, item));
    }

    bool ReleaseValItem(const Key& key, Item& item)
    {
        if (!this->IsAllowReleaseVal || (this->IsCheckBeforeRelease && !CheckValueItem(key, item))) {
            return false;
        }
        // The hook goes first. The class's own release runs only when there is no hook or it
        // answers false.
        return (FuncReleaseValueListItem && FuncReleaseValueListItem(key, item)) || InnerReleaseValueItem(item);
    }
};

}  // namespace Velmora::Script::Utils
