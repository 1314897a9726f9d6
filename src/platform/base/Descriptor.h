// Owns a file descriptor of the operating system.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Velmora::Platform {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, None)) {}

    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(_number, other._number);
        return *this;
    }

    ~Descriptor()
    {
        if (_number != None) {
            close(_number);
        }
    }

    int Number() const { return _number; }
    explicit operator bool() const { return _number != None; }

private:
    static constexpr int None = -1;

    int _number = None;
};

/// Why the last system call on this thread failed.
inline std::error_code LastSystemError()
{
    return {errno, std::generic_category()};
}

}  // namespace Velmora::Platform
