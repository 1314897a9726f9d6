// The fixture of tests that need a running engine.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Velmora {

/// An engine on a virtual clock, with one empty scene. The test fails if it leaves a logged error untaken.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameLength = 1.0 / 60;
    static constexpr double UnixStart = 1'800'000'000;

    static constexpr char TestSceneName[] = "Test";

    EngineTest() { World::Get().AddScene(TestSceneName); }
    ~EngineTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    void RunFrame(double length = FrameLength)
    {
        _clock.Advance(length);
        _platform.BeginFrame();
        _engine.Update();
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameLength))); }

    std::vector<std::string> TakeErrors() { return _errors.Take(); }

    Platform::VirtualClock& TestClock() { return _clock; }
    TestPlatform& Outside() { return _platform; }

private:
    Log::ErrorRecorder _errors;
    Platform::VirtualClock _clock{UnixStart, 1};
    TestPlatform _platform;
    Engine _engine;
};

}  // namespace Velmora
