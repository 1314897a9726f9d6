// The faces that drivers pull when they are hit, and the widget that shows one. Loaded once a run.
#pragma once

#include <memory>
#include <vector>

namespace Velmora {

class Sprite;
class Template;

namespace EmojiCache {

/// Starts loading what has not arrived yet.
void PreLoad();

/// Those that have arrived.
const std::vector<std::shared_ptr<Sprite>>& Sprites();
/// Null until it has arrived.
const Template* Emoji();

}  // namespace EmojiCache
}  // namespace Velmora
