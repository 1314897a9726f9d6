// Named groups of nodes, by which ray casts and cameras choose what they see.
#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora {

/// A layer comes into being when it is first named. There is room for 32.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    int Index() const { return _index; }

    bool operator==(const Layer&) const = default;

private:
    std::uint8_t _index = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : _bits(1u << layer.Index()) {}

    static LayerMask All() { return LayerMask(~0u); }

    bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }

private:
    explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits = 0;
};

}  // namespace Velmora
