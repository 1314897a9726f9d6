// A dictionary that owns its values: it checks what comes in and releases what goes out.
#pragma once

#include "Script/Utils/Collections/ExternalSettableCache.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace Velmora::Script::Utils {

/// A value has left the dictionary by the time it is released, so release hooks may use the dictionary again.
/// Destroying the wrapper releases nothing.
template <class Key, class Value>
class DicWrapper : public ExternalSettableCache<std::unordered_map<Key, Value>> {
public:
    using Dictionary = std::unordered_map<Key, Value>;
    using ExternalSettableCache<Dictionary>::ExternalSettableCache;

    /// The dictionary itself, to walk or to change without checks and releases.
    Dictionary& Dic() { return this->CacheIns(); }
    bool IsExternalDict() const { return this->IsExternalCache(); }
    void SetExternalDict(std::shared_ptr<Dictionary> dictionary) { this->SetExternalCache(std::move(dictionary)); }

    int Count() { return static_cast<int>(Dic().size()); }
    bool ContainsKey(const Key& key) { return Dic().contains(key); }

    bool ContainsValue(const Value& value)
    {
        return std::any_of(Dic().begin(), Dic().end(), [&value](const auto& entry) { return entry.second == value; });
    }

    Value* TryGetValue(const Key& key)
    {
        const auto found = Dic().find(key);
        return found == Dic().end() ? nullptr : &found->second;
    }

    std::optional<Value> GetValueNullable(const Key& key)
    {
        const Value* value = TryGetValue(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// An empty value for a key that is absent or refused.
    Value GetValue(const Key& key)
    {
        return IsCheckBeforeGet && !CheckKey(key) ? Value{} : GetValueNullable(key).value_or(Value{});
    }

    /// False when a check refuses the pair. Throws `std::invalid_argument` for a key that is present.
    bool Add(const Key& key, Value value)
    {
        if (IsCheckBeforeAdd && !(CheckKey(key) && CheckValue(key, value))) {
            return false;
        }
        if (!Dic().emplace(key, std::move(value)).second) {
            throw std::invalid_argument("the key is already in the dictionary");
        }
        return true;
    }

    bool AddIfNotExist(const Key& key, Value value) { return !ContainsKey(key) && Add(key, std::move(value)); }

    /// Runs no check. Gives the value that it replaced.
    std::optional<Value> AddOrReplace(const Key& key, Value value, bool isTryReleaseReplaced)
    {
        std::optional<Value> replaced = GetValueNullable(key);
        Dic().insert_or_assign(key, std::move(value));
        if (replaced && isTryReleaseReplaced) {
            ReleaseVal(key, *replaced);
        }
        return replaced;
    }

    bool Remove(const Key& key)
    {
        auto entry = Dic().extract(key);
        if (entry && IsTryReleaseValAfterRemove) {
            ReleaseVal(entry.key(), entry.mapped());
        }
        return !entry.empty();
    }

    void Clear()
    {
        Dictionary leaving = std::exchange(Dic(), {});
        try {
            while (IsTryReleaseValWhenClear && !leaving.empty()) {
                ReleaseVal(leaving.begin()->first, leaving.begin()->second);
                leaving.erase(leaving.begin());
            }
        } catch (...) {
            Dic().merge(leaving);  // What has not been released is still ours.
            throw;
        }
    }

    void SetTryReleaseWhenOperation(bool isRelease)
    {
        IsTryReleaseValWhenClear = IsTryReleaseValAfterRemove = isRelease;
    }

    bool CheckKey(const Key& key) const { return FuncCheckKey ? FuncCheckKey(key) : InnerCheckKey(key); }

    bool CheckValue(const Key& key, const Value& value) const
    {
        return FuncCheckValue ? FuncCheckValue(key, value) : InnerCheckValue(key, value);
    }

    /// When set, these two replace the class's own checks.
    std::function<bool(const Key&)> FuncCheckKey;
    std::function<bool(const Key&, const Value&)> FuncCheckValue;
    /// Tried first; the class releases the value itself when this answers false.
    std::function<bool(Value&)> FuncReleaseValue;

    bool IsAllowReleaseVal = true;
    bool IsTryReleaseValAfterRemove = false;
    bool IsTryReleaseValWhenClear = false;
    bool IsCheckBeforeAdd = true;
    bool IsCheckBeforeGet = true;
    bool IsCheckBeforeRelease = true;

protected:
    virtual bool InnerCheckKey(const Key&) const { return true; }
    virtual bool InnerCheckValue(const Key&, const Value&) const { return true; }
    virtual bool InnerReleaseVal(const Key&, Value&) { return false; }

private:
    bool ReleaseVal(const Key& key, Value& value)
    {
        if (!IsAllowReleaseVal || (IsCheckBeforeRelease && !CheckValue(key, value))) {
            return false;
        }
        return (FuncReleaseValue && FuncReleaseValue(value)) || InnerReleaseVal(key, value);
    }
};

/// Refuses the empty key.
template <class Value>
class DicWrapperKeyStr : public DicWrapper<std::string, Value> {
public:
    using DicWrapper<std::string, Value>::DicWrapper;

protected:
    bool InnerCheckKey(const std::string& key) const override { return !key.empty(); }
};

template <class Value>
using DicWrapperValType = DicWrapperKeyStr<Value>;
template <class Value>
using DicWrapperKeyStrValType = DicWrapperKeyStr<Value>;

}  // namespace Velmora::Script::Utils
