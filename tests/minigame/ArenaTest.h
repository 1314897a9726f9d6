// The fixture of tests that fight in the mini-game's real scene.
#pragma once

#include "engine/assets/Scenes.h"
#include "minigame/STC_GameController.h"
#include "minigame/fight/STC_CameraController.h"
#include "minigame/fight/STC_CarController.h"
#include "minigame/fight/STC_PlayerController.h"
#include "support/GameTest.h"

namespace Velmora::STC {

class ArenaTest : public GameTest {
protected:
    using Action = STC_PlayerController::Action;

    /// Under no control.
    static constexpr Vec2 OpenGround{375, 700};

    ArenaTest()
    {
        StartManagers();
        Enter();
    }

    /// Loads the scene afresh. Its intro has yet to run.
    void Enter()
    {
        Analytics().Events.clear();
        Scenes::Load(STC_GameController::SCENE_NAME).Wait();
        RunFrame();
    }

    void SkipIntro()
    {
        RunUntil([] { return Game().IsTouchable(); });
    }

    /// Taps, waits until the boxer is ready again, and gives the damage done.
    int Punch()
    {
        const int before = Car().Health();
        Tap(OpenGround);
        RunUntil([] { return Boxer().CurrentAction() == Action::Idle; });
        return before - Car().Health();
    }

    template <class T = Node>
    static T& At(std::string_view path)
    {
        Node* node = World::Get().Find(path);
        return (node ? *node : throw std::runtime_error(std::string(path) + " is not there")).Require<T>();
    }

    static STC_GameController& Game() { return *STC_GameController::Current(); }
    static STC_PlayerController& Boxer() { return At<STC_PlayerController>("SceneRoot/STC_Player"); }
    static STC_CarController& Car() { return At<STC_CarController>("SceneRoot/STC_Car"); }
    static STC_CameraController& Cameras() { return At<STC_CameraController>("Cameras"); }
};

}  // namespace Velmora::STC
