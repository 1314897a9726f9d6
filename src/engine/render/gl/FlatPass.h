// Draws draw lists.
#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/PixelBox.h"
#include "engine/render/gl/Program.h"

#include <map>
#include <utility>

namespace Velmora::Gl {

class FlatPass {
public:
    explicit FlatPass(Device& device) : _device(device) {}

    /// Into a box of the bound target, with the blending and the depth test that are set.
    void Draw(const DrawList& list, const Mat4& toClip, glm::ivec2 targetSize, const PixelBox& limit);

private:
    const Program& ProgramFor(const DrawList::Batch& batch);

    Device& _device;
    std::map<std::pair<bool, bool>, Program> _programs;
};

}  // namespace Velmora::Gl
