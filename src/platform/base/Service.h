// Gives a class one current instance that any code can reach, without making it a global.
#pragma once

#include <cassert>

namespace Velmora {

/// Whoever constructs the service owns it: the application, the engine or a test. While it lives, `T::Get()` finds it.
/// A later instance hides an earlier one until it is destroyed, which lets a test put a fake in front of the real
/// thing.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get()
    {
        assert(s_current && "the service has not been created");
        return static_cast<T&>(*s_current);
    }

    static bool Exists() { return s_current != nullptr; }

protected:
    Service() : _hidden(s_current) { s_current = this; }
    ~Service() { s_current = _hidden; }

private:
    static inline Service* s_current = nullptr;

    Service* _hidden;
};

}  // namespace Velmora
