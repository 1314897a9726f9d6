#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/Shaders.h"

#include <fmt/format.h>

namespace Velmora::Gl {
namespace {

PixelBox BoxOf(const DrawList::Clip& clip, const Mat4& toClip, glm::ivec2 targetSize)
{
    const auto toPixel = [&](Vec3 point) {
        const Vec4 projected = toClip * Vec4(point, 1.0f);
        const Vec2 viewport = glm::clamp(Vec2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f);
        return glm::ivec2(glm::round(viewport * Vec2(targetSize)));
    };
    return {toPixel(clip.Min), toPixel(clip.Max)};
}

}  // namespace

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, glm::ivec2 targetSize, const PixelBox& limit)
{
    if (list.IsEmpty()) {
        return;
    }
    _device.Upload(list);
    const Program* inUse = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Picture) {
            _device.BindPicture(batch.Picture, false);
        }
        const Program& program = ProgramFor(batch);
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            program.Set("uViewProjection", toClip);
        }
        if (batch.Outside) {
            program.Set("uHole", Vec4(batch.Outside->Center, batch.Outside->HalfSize));
            program.Set("uHoleRadius", batch.Outside->Radius);
        }
        (batch.Inside ? BoxOf(*batch.Inside, toClip, targetSize).Inside(limit) : limit).Scissor();
        _device.Draw(batch);
    }
    PixelBox::StopScissoring();
}

const Program& FlatPass::ProgramFor(const DrawList::Batch& batch)
{
    const std::pair key(batch.Picture != nullptr, batch.Outside.has_value());
    if (const auto found = _programs.find(key); found != _programs.end()) {
        return found->second;
    }
    const std::string defines =
        fmt::format("{}\n{}", batch.Picture ? "#define TEXTURED" : "", batch.Outside ? "#define HOLE" : "");
    return _programs.try_emplace(key, Shaders::FlatVertex, Shaders::FlatFragment, defines).first->second;
}

}  // namespace Velmora::Gl
