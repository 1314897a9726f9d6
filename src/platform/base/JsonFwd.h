// The game's JSON type, declared for headers that only name it. Its objects must be complete wherever the library sees
// it, or their traits would be taken wrongly.
#pragma once

#include "platform/base/JsonObject.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

template <class T, class SFINAE>
struct JsonSerializer;

/// Objects keep the order of their members. Reading a number into a type that cannot hold it throws, where the
/// library's own conversion would be undefined. Include "platform/base/Json.h" to use it.
using Json = nlohmann::basic_json<JsonObject, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  std::allocator, JsonSerializer>;

}  // namespace Velmora
