// The templates of the car park's objects, loaded once a run.
#pragma once

#include "Script/Utils/CarType.h"

#include <memory>
#include <string_view>

namespace Velmora {

class Node;
class Template;

namespace TemplateCache {

inline constexpr int ObstancleCount = 3;

/// A missing template is not looked for again, but is reported every time.
std::shared_ptr<Template> GetTemplate(std::string_view bundleName, std::string_view name);

std::shared_ptr<Template> Wall();
std::shared_ptr<Template> Car2x3();
std::shared_ptr<Template> Car2x4();
std::shared_ptr<Template> Car2x5();

// Each makes a root of the active scene, and throws `ContentError` when its template is missing.

Node& InstantiateWall();
/// Null for a value that names no type.
Node* InitantiateCar(CarType type);
Node& InstantiateObstancleRandomly();
Node& InitantiateGrandma();

}  // namespace TemplateCache
}  // namespace Velmora
