// A typed list that is kept as one text with separators.
#pragma once

#include "Script/Utils/Values/StringConvertTo.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

namespace Velmora::Script::Utils {

template <class T>
class StringListConvertor {
public:
    StringListConvertor(std::string text, std::string separator)
        : Separator(std::move(separator)), _text(std::move(text))
    {
    }

    /// Leaves the list as it is until the next refresh.
    void SetString(std::string text) { _text = std::move(text); }
    std::string GetCombinedString() const { return fmt::to_string(fmt::join(_list, Separator)); }

    /// One piece that does not convert leaves the list empty.
    void RefreshListFromStr()
    {
        _list.clear();
        try {
            for (std::string_view piece : TextUtils::Split(_text, Separator)) {
                _list.push_back(Convertor(piece));
            }
        } catch (const std::invalid_argument&) {
            _list.clear();
        }
    }

    /// The list itself, to be edited in place.
    std::vector<T>& GetFreshSplitList()
    {
        RefreshListFromStr();
        return _list;
    }

    std::string Separator;
    std::function<T(std::string_view)> Convertor = StringConvertTo<T>::EnsureConvertWithType;

private:
    std::string _text;
    std::vector<T> _list;
};

}  // namespace Velmora::Script::Utils
