/*
 * Draws the batches of a list in their order, after uploading the whole list once. For a batch it
 * binds the picture, picks one of up to four programs by whether there is a picture and a hole,
 * and limits drawing to the clip. A picture that Device does not admit leaves its batch out for
 * this frame. Scissoring is off again at the end.
 */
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

float AreaOfTriangle(const std::array<Vec2, 3>& corners)
{
    return std::abs(glm::determinant(glm::mat2(corners[1] - corners[0], corners[2] - corners[0]))) / 2.0f;
}

/// Pictures are made for large screens. In a smaller window, most never show their finest level.
Detail DetailOf(const DrawList& list, const DrawList::Batch& batch, const Mat4& toClip, glm::ivec2 targetSize)
{
    // From here on the shader picks the second level.
    constexpr float TexelsAcrossAPixel = 1.95f;
    // The shader's bias of -0.45 turns log2(1.95), about 0.96, into 0.51, just past the 0.5 where
    // the nearest level becomes the second.
    const Vec2 pictureSize(batch.Picture->Width(), batch.Picture->Height());
    // One triangle that needs the finest level decides for the batch. Half of a 512x512 picture
    // has 131072 texels: over 20000 pixels the limit is 76050 and Half will do, over 45000 it is
    // about 171000 and Full is needed.
    for (std::uint32_t first = batch.FirstIndex; first + 2 < batch.FirstIndex + batch.IndexCount; first += 3) {
        std::array<Vec2, 3> texels;
        std::array<Vec2, 3> pixels;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const DrawVertex& vertex = list.Vertices()[list.Indices()[first + corner]];
            const Vec4 projected = toClip * Vec4(vertex.Position, 1.0f);
            texels[corner] = vertex.Uv * pictureSize;
            // The shift to the corner of the target is left out, as an area depends on differences
            // only.
            pixels[corner] = Vec2(projected) / projected.w * 0.5f * Vec2(targetSize);
        }
        if (AreaOfTriangle(texels) < AreaOfTriangle(pixels) * TexelsAcrossAPixel * TexelsAcrossAPixel) {
            return Detail::Full;
        }
    }
    return Detail::Half;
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
            if (!_device.Admit(batch.Picture)) {
                continue;
            }
            _device.BindPicture(batch.Picture, false, DetailOf(list, batch, toClip, targetSize));
        }
        const Program& program = ProgramFor(batch);
        // Starts from null in each call because another pass may have changed the program.
        // Comparing addresses works since map entries do not move when others are added.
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
