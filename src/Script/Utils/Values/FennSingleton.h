// One instance of a type, made on first use.
#pragma once

namespace Velmora {

/// Each `Owner` has an instance of its own.
template <class T, class Owner = void>
struct FennSingleton {
    static T& Instance()
    {
        static T instance;
        return instance;
    }
};

}  // namespace Velmora
