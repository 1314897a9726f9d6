// The values that the analytics and configuration services deal in.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Velmora::Platform {

using VendorValue = std::variant<std::int64_t, double, std::string>;
using NamedValues = std::vector<std::pair<std::string, VendorValue>>;

inline std::string TextOf(const VendorValue& value)
{
    return std::visit([](const auto& each) { return fmt::to_string(each); }, value);
}

}  // namespace Velmora::Platform
