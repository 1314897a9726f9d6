/*
 * Gives each layer name a fixed index in one shared list that only grows.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Asset.h"

#include <algorithm>
#include <deque>

namespace Velmora {
namespace {

constexpr std::size_t MostLayers = 32;

std::deque<std::string>& Names()
{
    // A deque, since adding at its end leaves earlier strings in place and the views from Name
    // valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name)
{
    auto& names = Names();
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives names.size(), so a 33rd name gives 32 and throws.
    if (index == MostLayers) {
        throw ContentError("too many layers");
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
    _index = static_cast<std::uint8_t>(index);
}

std::string_view Layer::Name() const
{
    return Names()[_index];
}

}  // namespace Velmora
