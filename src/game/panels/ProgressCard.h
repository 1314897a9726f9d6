// A card of the win panel, whose bar shows how near its prize is.
#pragma once

#include "engine/base/Object.h"

namespace Velmora {

class Image;
class Label;
class Node;

class ProgressCard {
public:
    ProgressCard() = default;
    /// Shows `before`. Progress comes in cycles, so an `after` of 0 means that the bar has just become full.
    ProgressCard(Node& card, float before, float after);

    /// Fades the percentage in.
    void RevealText(float duration) const;
    /// Shows the bar a part of the way, from 0 to 1, through this win's gain.
    void ShowGain(float part) const;

private:
    Ref<Image> _progressImg;
    Ref<Label> _progressText;
    float _start = 0;
    float _target = 0;
};

}  // namespace Velmora
