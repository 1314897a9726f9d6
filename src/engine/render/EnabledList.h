// The enabled components of one kind, of which the most important is in charge.
#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace Velmora {

template <class T>
class EnabledList {
public:
    void Add(T& component) { _members.emplace_back(component); }

    void Remove(const T& component)
    {
        std::erase_if(_members, [&](const Ref<T>& member) { return !member || member == &component; });
    }

    /// Among those that rank highest, the one enabled last.
    template <class Rank>
    T* Best(Rank T::*rank) const
    {
        T* best = nullptr;
        for (const Ref<T>& member : _members) {
            if (member && (!best || member.Get()->*rank >= best->*rank)) {
                best = member.Get();
            }
        }
        return best;
    }

private:
    std::vector<Ref<T>> _members;
};

}  // namespace Velmora
