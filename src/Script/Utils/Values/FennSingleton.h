// One instance of a type, made on first use.
#pragma once

namespace Velmora {

/// Each `Owner` has an instance of its own.
template <class T, class Owner = void>
struct FennSingleton {
    static T& Instance()
    {
        // Never destroyed: at exit, the systems that its contents belong to are gone.
        static T* const instance = new T;
        return *instance;
    }
};

}  // namespace Velmora
