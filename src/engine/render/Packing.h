// Writes and reads the plain values that compiled sprites and meshes are made of.
#pragma once

#include "engine/base/Asset.h"
#include "platform/base/Bytes.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace Velmora {

/// Nothing but numbers. GLM's vectors are, though they do not count as trivially copyable.
template <class T>
concept Packable = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// `Packer` and `Unpacker` have the same calls, so one function that lists a type's fields serves both ways.
class Packer {
public:
    template <Packable T>
    void Value(const T& value)
    {
        Raw(&value, sizeof value);
    }

    template <class List>
    void Values(const List& list)
    {
        Count(list);
        Raw(list.data(), list.size() * sizeof(typename List::value_type));
    }

    template <class List>
    void Count(const List& list)
    {
        Value(static_cast<std::uint32_t>(list.size()));
    }

    Bytes Take() { return std::move(_bytes); }

private:
    void Raw(const void* data, std::size_t size)
    {
        const std::size_t start = _bytes.size();
        _bytes.resize(start + size);
        std::copy_n(static_cast<const std::uint8_t*>(data), size, _bytes.data() + start);
    }

    Bytes _bytes;
};

/// Throws `ContentError` rather than read past the end.
class Unpacker {
public:
    explicit Unpacker(ByteView bytes) : _rest(bytes) {}

    template <Packable T>
    void Value(T& value)
    {
        Raw(&value, sizeof value);
    }

    void Value(bool& value)
    {
        std::uint8_t byte = 0;
        Value(byte);
        value = byte != 0;
    }

    template <class List>
    void Values(List& list)
    {
        Count(list);
        Raw(list.data(), list.size() * sizeof(typename List::value_type));
    }

    /// Resizes the list.
    template <class List>
    void Count(List& list)
    {
        std::uint32_t count = 0;
        Value(count);
        Require(count);
        list.resize(count);
    }

private:
    void Require(std::size_t size) const
    {
        if (size > _rest.size()) {
            throw ContentError("the data is cut short");
        }
    }

    void Raw(void* data, std::size_t size)
    {
        Require(size);
        std::copy_n(_rest.data(), size, static_cast<std::uint8_t*>(data));
        _rest = _rest.subspan(size);
    }

    ByteView _rest;
};

}  // namespace Velmora
