// Turns a model's recipe into a mesh. docs/models.md describes the language.
#pragma once

#include "content/source/Value.h"
#include "engine/render/Mesh.h"

namespace Velmora::Content {

MeshData BuildModel(const Value& recipe);

}  // namespace Velmora::Content
