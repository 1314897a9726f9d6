/*
 * Runs a looping cursor tween and, beside it, a routine that looks each frame for the cell under
 * the cursor. The two are joined by _sequence: the routine polls while it is alive, and killing it
 * both freezes the choice and lets the routine settle the cursor. Listeners hear of each selection
 * through OnRollerScrollingEvent.
 */
#include "game/panels/Roller.h"

#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/panels/MultipleItem.h"

namespace Velmora {
namespace {

constexpr float CursorFadeTime = 0.2f;
constexpr float SweepTime = 1.3f;
constexpr float SettleTime = 0.1f;

}  // namespace

VELMORA_COMPONENT(Roller);

void Roller::OnCreate()
{
    const auto items = GetNode().Require("Mask").GetAllInChildren<MultipleItem>();
    _items.assign(items.begin(), items.end());
    _cursor = GetNode().Require("Cursor");
    _cursorImg = _cursor->Require<Image>();
}

CanvasGroup& Roller::CanvasGp() const
{
    return GetNode().Require<CanvasGroup>();
}

void Roller::EnableRunner()
{
    // A routine that has not yet noticed its sequence being killed would find the new one alive
    // and go on polling, so it is stopped first.
    _runner.Stop();
    _runner = StartRoutine(EnableRunnerInternal());
}

Routine Roller::EnableRunnerInternal()
{
    // Needs at least one cell, as front() has no meaning on an empty list.
    Select(*_items.front());
    StartSweep();
    while (_sequence.IsAlive()) {
        for (const Ref<MultipleItem>& item : _items) {
            // Between two cells neither test passes, and the earlier selection stays.
            if (item != _selected && item->IsContainOnHorizontal(_cursor->LocalPosition().x)) {
                Select(*item);
            }
        }
        co_await NextFrame();
    }
    // The stop may come while the cursor is fading or between cells, so it is both moved and made
    // opaque. Keeping this in _sequence lets the next sweep kill it.
    _sequence = Sequence(this)
                    .Append(Tweens::MoveAnchoredX(*_cursor, _selected->GetRect().AnchoredPosition().x, SettleTime))
                    .Join(Tweens::Fade(*_cursorImg, 1, SettleTime))
                    .Play();
}

void Roller::StartSweep()
{
    const Vec2 start = _items.front()->GetRect().AnchoredPosition();
    const float endX = _items.back()->GetRect().AnchoredPosition().x;
    // Used before the first round and after each one, while the cursor is transparent, so the jump
    // back is not seen.
    const auto rewind = [this, start] { _cursor->GetRect().SetAnchoredPosition(start); };
    rewind();
    ImageExtensions::SetAlpha(*_cursorImg, 0);
    _sequence.Kill();
    // One round takes 0.2 + 1.3 + 0.2 = 1.7 seconds, and the sound starts with the movement.
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(*_cursorImg, 1, CursorFadeTime))
                    .Call([] { Managers::Audio().PlayOneShot(AudioEffects::Wheel); })
                    .Append(Tweens::MoveAnchoredX(*_cursor, endX, SweepTime).Eased(Ease::InOutCubic))
                    .Append(Tweens::Fade(*_cursorImg, 0, CursorFadeTime))
                    .Call(rewind)
                    .Loops(Tween::Forever)
                    .Play();
}

void Roller::Select(MultipleItem& item)
{
    // Nothing is selected before the first run. On a later run this puts out the cell where the
    // last one stopped.
    if (_selected) {
        _selected->LightDown();
    }
    _selected = item;
    item.LightUp();
    OnRollerScrollingEvent.Emit(item);
}

}  // namespace Velmora
