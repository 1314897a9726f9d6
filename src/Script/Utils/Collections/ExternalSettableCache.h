// Holds one store, which it makes on first use or shares with other holders.
#pragma once

#include "Script/Utils/Collections/BaseClassWithDebugInfo.h"

#include <memory>
#include <type_traits>

namespace Velmora::Script::Utils {

/// The store is never made in the constructor, where a subclass's `CacheAfterCreation` would not be reached. A capacity
/// is remembered until then.
template <class Cache>
class ExternalSettableCache : public BaseClassWithDebugInfo {
public:
    explicit ExternalSettableCache(int capacity = 0) : _capacity(capacity) {}
    ~ExternalSettableCache() override { Disown(); }

    const std::shared_ptr<Cache>& CacheInternal()
    {
        if (!_cache) {
            _cache = CreateCacheWithCapacity(_capacity);
            CacheAfterCreation(*_cache);
            if constexpr (HasDebugInfo) {
                _cache->SetExternalDebuggingTarget(this);
            }
        }
        return _cache;
    }

    bool IsExternalCache() const { return _isExternalCache; }

    /// Takes the store as it is, and releases nothing from the previous one.
    void SetExternalCache(std::shared_ptr<Cache> cache)
    {
        if (cache != _cache) {
            Disown();
        }
        _cache = std::move(cache);
        _isExternalCache = true;
    }

protected:
    Cache& CacheIns() { return *CacheInternal(); }

    /// Runs on every store that this holder makes itself.
    virtual void CacheAfterCreation(Cache&) {}

private:
    static constexpr bool HasDebugInfo = std::is_base_of_v<BaseClassWithDebugInfo, Cache>;

    static std::shared_ptr<Cache> CreateCacheWithCapacity(int capacity) { return std::make_shared<Cache>(capacity); }

    /// A shared store may outlive the holder whose flag it follows.
    void Disown()
    {
        if constexpr (HasDebugInfo) {
            if (_cache && _cache->ExternalDebugInfoTarget() == this) {
                _cache->SetExternalDebuggingTarget(nullptr);
            }
        }
    }

    std::shared_ptr<Cache> _cache;
    int _capacity;
    bool _isExternalCache = false;
};

}  // namespace Velmora::Script::Utils
