// A picture picker that is told its answers beforehand.
#pragma once

#include "platform/system/PicturePicker.h"

#include <utility>
#include <vector>

namespace Velmora::Drive {

class ScriptedPicturePicker final : public Platform::PicturePicker {
public:
    /// Good for one pick. Without an answer, the player cancels.
    void SetNextAnswer(Platform::PickedPicture answer) { _next = std::move(answer); }

    void Pick(Callback onAnswer) override { _waiting.push_back(std::move(onAnswer)); }

    void Poll() override
    {
        for (const Callback& onAnswer : std::exchange(_waiting, {})) {
            onAnswer(std::exchange(_next, {}));
        }
    }

private:
    Platform::PickedPicture _next;
    std::vector<Callback> _waiting;
};

}  // namespace Velmora::Drive
