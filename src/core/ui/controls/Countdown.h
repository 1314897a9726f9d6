// Shows time running out, as a bar or as digits.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class Countdown : public Component {
public:
    static void Describe(TypeBuilder<Countdown>& type);

    void Init(float remainingTime, bool isStart);
    /// Takes one second off, a second from now.
    Routine StartCount();

    float FullTime = 0;

protected:
    float RemainingTime() const { return _remainingTime; }

private:
    virtual void Refresh() = 0;

    void OnUpdate() override;
    void SetRemainingTime(float seconds);

    float _remainingTime = 0;
    bool _isStart = false;
};

/// Fills its node's image as the time goes.
class ProgressCountdown final : public Countdown {
public:
    static void Describe(TypeBuilder<ProgressCountdown>& type);

    float GetPercentage() const;

private:
    void Refresh() override;
};

/// Writes the minutes and seconds that are left into its node's label.
class TextCountdown final : public Countdown {
public:
    static void Describe(TypeBuilder<TextCountdown>& type);

private:
    void Refresh() override;
};

}  // namespace Velmora
