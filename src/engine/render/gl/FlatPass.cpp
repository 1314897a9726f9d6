#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Velmora::Gl {
namespace {

void Scissor(const std::optional<DrawList::Clip>& clip, const Mat4& toClip, glm::ivec2 targetSize)
{
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto toPixel = [&](Vec3 point) {
        const Vec4 projected = toClip * Vec4(point, 1.0f);
        const Vec2 viewport = glm::clamp(Vec2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f);
        return glm::ivec2(glm::round(viewport * Vec2(targetSize)));
    };
    const glm::ivec2 corner = toPixel(clip->Min);
    const glm::ivec2 size = glm::max(toPixel(clip->Max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, glm::ivec2 targetSize)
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
        Scissor(batch.Inside, toClip, targetSize);
        _device.Draw(batch);
    }
    glDisable(GL_SCISSOR_TEST);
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
