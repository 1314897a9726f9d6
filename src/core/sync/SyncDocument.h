// Typed access to a JSON document of integers, sets and nested dictionaries.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <memory>
#include <span>
#include <string_view>

namespace Velmora {

/// A value of an unexpected kind reads as absent, and a write replaces it. A returned pointer is null for what is
/// absent, and good only until the next change.
class SyncDocument {
public:
    const Json* GetValue(std::string_view key) const;
    void SetValue(std::string_view key, Json value);
    void RemoveValue(std::string_view key);

    int GetInt(std::string_view key, int fallback) const;
    void SetInt(std::string_view key, int value);
    void IncreaseBy(std::string_view key, int delta);

    const Json* GetSetMembers(std::string_view key) const;
    bool IsSetMember(std::string_view key, int value) const;
    void AddSetMember(std::string_view key, int value);
    /// As `AddSetMember` for each value in turn, but in time that grows with the number of members, and one change.
    void AddSetMembers(std::string_view key, std::span<const int> values);
    void RemoveSetMember(std::string_view key, int value);

    const Json* GetDictionary(std::string_view key) const;
    const Json* GetDictionaryMember(std::string_view key, std::string_view field) const;
    int GetDictionaryIntMember(std::string_view key, std::string_view field, int fallback) const;
    void SetDictionaryMember(std::string_view key, std::string_view field, Json value);
    void SetDictionaryIntMember(std::string_view key, std::string_view field, int value);
    void IncreaseDictionaryMember(std::string_view key, std::string_view field, int delta);
    void RemoveDictionaryMember(std::string_view key, std::string_view field);

    /// Follows every change.
    virtual void NotifyChanged() = 0;

protected:
    SyncDocument();
    ~SyncDocument();

    /// Always an object.
    Json& Data() { return *_data; }

private:
    Json& Entry(std::string_view key);

    std::unique_ptr<Json> _data;
};

}  // namespace Velmora
