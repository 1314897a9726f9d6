// Simple things to put in front of a camera.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace Velmora::Props {

/// Adds a square of side 1 whose front is towards `normal`.
inline void AddFace(MeshData& data, Vec3 center, Vec3 normal)
{
    const Quat turn = LookRotation(-normal, std::abs(normal.y) > 0.5f ? Axis::Forward : Axis::Up);
    const auto first = static_cast<std::uint32_t>(data.Vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data.Vertices.push_back({center + turn * Vec3(corner * 0.5f, 0), normal});
    }
    data.Indices.insert(data.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

inline std::shared_ptr<Mesh> Floor()
{
    MeshData data;
    AddFace(data, Vec3(0), Axis::Up);
    return std::make_shared<Mesh>(data);
}

/// Stands on its origin. Its top is the slot "roof", and the rest "body".
inline MeshData CubeData()
{
    MeshData data{.Slots = {{"roof", 0, 6}, {"body", 6, 24}}};
    for (const Vec3& normal : {Axis::Up, Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
        AddFace(data, (normal + Axis::Up) * 0.5f, normal);
    }
    return data;
}

inline std::shared_ptr<Mesh> Cube()
{
    return std::make_shared<Mesh>(CubeData());
}

/// White, and one unit wide.
inline std::shared_ptr<Sprite> Square()
{
    return std::make_shared<Sprite>(Texture::FromPixels(1, 1, std::vector<std::uint8_t>(4, 255)),
                                    SpriteSettings{.PixelsPerUnit = 1});
}

template <class T>
T& Place(Vec3 position, Node* parent = nullptr)
{
    Node& node = Node::Create("Prop", parent);
    node.SetLocalPosition(position);
    return node.Add<T>();
}

inline MeshRenderer& Place(std::shared_ptr<Mesh> mesh, Vec3 position)
{
    auto& renderer = Place<MeshRenderer>(position);
    renderer.SetSharedMesh(std::move(mesh));
    return renderer;
}

inline testing::Matcher<Vec3> IsNear(Vec3 expected)
{
    return testing::ResultOf([expected](Vec3 actual) { return glm::distance(actual, expected); }, testing::Lt(0.01f));
}

}  // namespace Velmora::Props
