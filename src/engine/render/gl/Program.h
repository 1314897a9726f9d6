// A linked pair of shaders.
#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace Velmora::Gl {

class Program {
public:
    /// `defines` goes before both sources. Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// The program must be in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec4& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned _id;
};

}  // namespace Velmora::Gl
