// A typed list that is kept under one key of the preferences.
#pragma once

#include "Script/Utils/Values/StringListConvertor.h"
#include "platform/storage/Preferences.h"

namespace Velmora::Script::Utils {

template <class T>
class PrefsListConvertor {
public:
    PrefsListConvertor(std::string key, std::string defaultValue, std::string separator)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)), _convertor({}, std::move(separator))
    {
    }

    /// Reads the preferences on first use.
    StringListConvertor<T>& Convertor()
    {
        if (!_isLoaded) {
            Load();
        }
        return _convertor;
    }

    void Load()
    {
        _isLoaded = true;
        _convertor.SetString(Platform::Preferences::Get().GetString(Key, DefaultValue));
        _convertor.RefreshListFromStr();
    }

    /// The list as it was last loaded or saved. Edit it in place, then call `SaveViaRefList`.
    std::vector<T>& FreshRefList() { return Convertor().GetFreshSplitList(); }

    void SaveViaRefList()
    {
        std::string text = Convertor().GetCombinedString();
        Platform::Preferences::Get().SetString(Key, text);
        _convertor.SetString(std::move(text));
    }

    const std::string Key;
    const std::string DefaultValue;

private:
    StringListConvertor<T> _convertor;
    bool _isLoaded = false;
};

}  // namespace Velmora::Script::Utils
