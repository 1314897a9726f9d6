#include "core/ui/controls/Countdown.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(ProgressCountdown);
VELMORA_COMPONENT(TextCountdown);

void Countdown::Describe(TypeBuilder<Countdown>& type)
{
    type.Field("FullTime", &Countdown::FullTime);
}

void Countdown::Init(float remainingTime, bool isStart)
{
    _isStart = isStart;
    SetRemainingTime(remainingTime);
}

Routine Countdown::StartCount()
{
    co_await Seconds(1);
    SetRemainingTime(_remainingTime - 1);
}

void Countdown::OnUpdate()
{
    if (_isStart) {
        SetRemainingTime(_remainingTime - Time::Delta());
        _isStart = _remainingTime > 0;
    }
}

void Countdown::SetRemainingTime(float seconds)
{
    _remainingTime = std::max(seconds, 0.0f);
    Refresh();
}

void ProgressCountdown::Describe(TypeBuilder<ProgressCountdown>& type)
{
    type.Base<Countdown>();
}

float ProgressCountdown::GetPercentage() const
{
    return 1 - InverseLerp(0, FullTime, RemainingTime());
}

void ProgressCountdown::Refresh()
{
    GetNode().Require<Image>().SetFillAmount(GetPercentage());
}

void TextCountdown::Describe(TypeBuilder<TextCountdown>& type)
{
    type.Base<Countdown>();
}

void TextCountdown::Refresh()
{
    GetNode().Require<Label>().SetText(TimeUtils::FormatSecondToMS(RemainingTime()));
}

}  // namespace Velmora
