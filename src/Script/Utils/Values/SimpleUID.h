// Ids that are unique within a run, counted from 1 for each type.
#pragma once

#include <cstdint>

namespace Velmora {

template <class T>
struct SimpleUID {
    static std::int64_t GenerateNew()
    {
        static std::int64_t last = 0;
        return ++last;
    }
};

/// Takes an id when it is constructed. A copy is another object, and takes its own.
template <class T>
class NormalWithSUID {
public:
    NormalWithSUID() = default;
    NormalWithSUID(const NormalWithSUID&) {}
    NormalWithSUID& operator=(const NormalWithSUID&) { return *this; }

    std::int64_t SUid() const { return _sUid; }

private:
    std::int64_t _sUid = SimpleUID<T>::GenerateNew();
};

}  // namespace Velmora
