// Lends out items and takes them back, with optional limits on how many lie idle and how many are out.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "Script/Utils/Values/TypeName.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace Velmora::Script::Utils {

/// `T` is a handle, such as a `Ref` or a shared pointer, whose default value means "no item".
template <class T>
class BasePool {
public:
    enum class EGetOverFlowStrategy { AutoReleaseFirstGot, NewGetReturnDefault };

    BasePool() = default;
    BasePool(std::function<T()> itemCreator, std::function<void(T)> itemDestructor,
             std::optional<int> maxSizeInPool = {}, std::optional<int> maxSizeOutOfPool = {})
        : ItemCreator(std::move(itemCreator)), ItemDestructor(std::move(itemDestructor)), _maxSizeInPool(maxSizeInPool),
          _maxSizeOutOfPool(maxSizeOutOfPool)
    {
    }
    virtual ~BasePool() = default;

    std::optional<int> MaxSizeInPool() const { return _maxSizeInPool; }
    std::optional<int> MaxSizeOutOfPool() const { return _maxSizeOutOfPool; }

    /// Lowering a limit does not trim the items already held.
    void SetMaxSizeInPool(std::optional<int> size, bool isClear = false)
    {
        _maxSizeInPool = size;
        if (isClear) {
            ReleaseItemsInPool();
        }
    }

    /// Lent items are tracked only while they have a limit.
    void SetMaxSizeOutOfPool(std::optional<int> size, bool isClear = false)
    {
        _maxSizeOutOfPool = size;
        if (isClear) {
            ReleaseItemsOutOfPool();
        }
    }

    virtual T GetItemFromPool()
    {
        if (IsFull(_lent, _maxSizeOutOfPool)) {
            if (StrategyEGetOverFlow == EGetOverFlowStrategy::NewGetReturnDefault || _lent.empty()) {
                return T{};
            }
            ReleaseItemWhenGetOverFlow(TakeFirst(_lent));
        }
        std::erase(_idle, T{});  // An idle item may have gone with its scene.
        T item = _idle.empty() ? ItemCreator() : TakeFirst(_idle);
        if (item && _maxSizeOutOfPool) {
            _lent.push_back(item);
        }
        return item;
    }

    /// False when there was no room, and the item has been released instead.
    virtual bool ReturnItemToPool(T item)
    {
        std::erase(_lent, item);
        if (IsFull(_idle, _maxSizeInPool)) {
            ReleaseItem(std::move(item));
            return false;
        }
        _idle.push_back(std::move(item));
        return true;
    }

    void Release()
    {
        ReleaseItemsInPool();
        ReleaseItemsOutOfPool();
    }

    void ReleaseItemsInPool() { ReleaseAll(_idle); }

    void ReleaseItemsOutOfPool()
    {
        if (_maxSizeOutOfPool) {
            ReleaseAll(_lent);
        }
    }

    static std::string GetPrefixDebugStr() { return "[" + TypeNameOf(typeid(T)) + "]"; }

    std::function<T()> ItemCreator;
    std::function<void(T)> ItemDestructor;
    /// Releases the item that is pushed out at the lent limit, in place of `ItemDestructor`.
    std::function<void(T)> ItemDestructorWhenGetOverFlow;
    EGetOverFlowStrategy StrategyEGetOverFlow = EGetOverFlowStrategy::AutoReleaseFirstGot;

protected:
    virtual void ReleaseItem(T item)
    {
        if (ItemDestructor) {
            ItemDestructor(std::move(item));
        }
    }

private:
    static bool IsFull(const std::deque<T>& items, std::optional<int> limit)
    {
        return limit && std::ssize(items) >= *limit;
    }

    static T TakeFirst(std::deque<T>& items)
    {
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }

    void ReleaseAll(std::deque<T>& items)
    {
        for (T& item : std::exchange(items, {})) {
            ReleaseItem(std::move(item));
        }
    }

    void ReleaseItemWhenGetOverFlow(T item)
    {
        if (ItemDestructorWhenGetOverFlow) {
            ItemDestructorWhenGetOverFlow(std::move(item));
        } else {
            ReleaseItem(std::move(item));
        }
    }

    std::optional<int> _maxSizeInPool;
    std::optional<int> _maxSizeOutOfPool;
    std::deque<T> _idle;
    std::deque<T> _lent;
};

/// One pool for each item type, made on first use.
template <class T, class Pool = BasePool<T>>
class TypePool {
public:
    static Pool& Ins() { return s_pool ? *s_pool : s_pool.emplace(); }

    /// Releases every idle and tracked item, and forgets the pool with its settings.
    static void DestroyPool()
    {
        if (s_pool) {
            s_pool->Release();
            s_pool.reset();
        }
    }

private:
    static inline std::optional<Pool> s_pool;
};

}  // namespace Velmora::Script::Utils
