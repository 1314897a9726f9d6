// An ordered, filtered view of an array of records, indexed by their ids.
#pragma once

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Velmora::Script::Utils {

/// A record with an `Id`, as a field or as a method.
template <class T>
concept IHasId = requires(const T& record)
{
    static_cast<int>(std::invoke(&T::Id, record));
};

template <IHasId T>
class ArrangedDataHasId {
public:
    using Item = std::shared_ptr<T>;
    using Array = std::vector<Item>;

    explicit ArrangedDataHasId(const Array* array = nullptr) { SetRawAry(array, true); }

    /// Borrows the array. Even with `forceRefresh`, one of the same length as the last keeps the old index.
    void SetRawAry(const Array* array, bool forceRefresh)
    {
        const bool isChanged = array != _rawAry && (!array || !_rawAry || array->size() != _rawAry->size());
        _rawAry = array;
        if (isChanged && forceRefresh) {
            RefreshArrangedData();
        }
    }

    /// Throws `std::invalid_argument` when two records share an id.
    void RefreshArrangedData()
    {
        _index.Clear();
        if (!_rawAry) {
            return;
        }
        for (const Item& item : *_rawAry) {
            if (item && (!ValidateFunc || ValidateFunc(*item))) {
                Add(item);
            }
        }
    }

    Item GetDataById(int id) const { return ExtentionHelper::GetValueByKey(_index, id); }
    Item GetDataByIndex(int index) const { return ExtentionHelper::GetValueByIndex(_index, index); }
    const OrderedMap<int, Item>& ODic() const { return _index; }
    const Array* RawAry() const { return _rawAry; }

    /// Which records enter the index at the next refresh.
    std::function<bool(const T&)> ValidateFunc;

private:
    void Add(const Item& item)
    {
        Item& slot = _index[std::invoke(&T::Id, *item)];
        if (slot) {
            throw std::invalid_argument("two records share an id");
        }
        slot = item;
    }

    OrderedMap<int, Item> _index;
    const Array* _rawAry = nullptr;
};

}  // namespace Velmora::Script::Utils
