// The screen's insets, and small things that dialogs share.
#pragma once

#include <memory>

namespace Velmora {

class Node;
class Sprite;
class Texture;

namespace UiUtils {

float GetNotchHeight();
/// The height of the bottom band that is kept free for the banner.
float GetSafeBottom();

/// Fades a node's whole tree in from nothing.
void FadeIn(Node& node, float duration);
void FadeOutAndDestroy(Node& node, float duration);

/// Over the whole texture, with its pivot at the lower left.
std::shared_ptr<Sprite> ConverTextureToSprite(std::shared_ptr<Texture> texture);
/// A copy that can be read and changed.
std::shared_ptr<Texture> DuplicateTextureCanRead(const Texture& source);

}  // namespace UiUtils
}  // namespace Velmora
