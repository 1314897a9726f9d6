/*
 * Turns one win's gain into a bar's fill and a percentage, both computed from the same value so
 * that they agree.
 */
#include "game/panels/ProgressCard.h"

#include "core/ui/controls/GraphicExtensions.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

#include <fmt/format.h>

namespace Velmora {

// A target of 0 or less becomes 1, so a bar going from 0.75 to 0 fills up instead of running
// backwards.
ProgressCard::ProgressCard(Node& card, float before, float after)
    : _progressImg(card.Require<Image>("ProgressPart/ProgressImg")),
      _progressText(card.Require<Label>("ProgressPart/ProgressText")), _start(before), _target(after > 0 ? after : 1)
{
    ShowGain(0);
    TextExtensions::SetAlpha(*_progressText, 0);
}

void ProgressCard::RevealText(float duration) const
{
    Tweens::Fade(*_progressText, 1, duration).Play();
}

void ProgressCard::ShowGain(float part) const
{
    // The last step takes the target itself, since a rounding error in Lerp could be cut down to
    // 99%.
    const float value = part < 1 ? Lerp(_start, _target, part) : _target;
    _progressImg->SetFillAmount(value);
    // In float: through a double, seven tenths would read 69%.
    _progressText->SetText(fmt::format("{}%", static_cast<int>(value * 100.0f)));
}

}  // namespace Velmora
