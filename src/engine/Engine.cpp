/*
 * Holds the engine's systems together and fixes the order in which they run. `Update` takes in
 * input and loads, runs physics steps, then game code and animation, and ends with destruction and
 * layout. `Draw` comes after it and paints the result. The order within a frame matters, as later
 * stages rely on what earlier ones have settled.
 */
#include "engine/Engine.h"

#include "engine/anim/ClipRunner.h"
#include "engine/anim/TweenRunner.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/frame/InterfaceFrame.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/Interface.h"
#include "platform/base/Clock.h"

namespace Velmora {

/// Each may use those above it.
struct Engine::Systems {
    // Members are made from the top down and destroyed from the bottom up, so moving one can leave
    // another without a system that it uses.
    FrameClock clock;
    Random random{Platform::Clock::Get().Seed()};
    Screen screen;
    Lifecycle lifecycle;
    Input input;
    Gestures gestures;
    AssetStore assets;
    LoadQueue loads;
    Scenes scenes;
    Mixer mixer;
    Physics physics;
    Fonts fonts;
    GlyphAtlas glyphs;
    Localization localization;
    Interface interface;
    TweenRunner tweens;
    ClipRunner clips;
    RoutineRunner routines;
    World world;
};

Engine::Engine() : _systems(std::make_unique<Systems>()) {}

Engine::~Engine()
{
    // Done while all the systems still stand, so that whatever goes down with the world can reach
    // them.
    _systems->world.Clear();
}

void Engine::Update()
{
    Systems& systems = *_systems;
    systems.clock.BeginFrame();
    systems.input.BeginFrame();

    systems.loads.Update();
    // Before the steps and updates, so that new components have started when those hooks run.
    systems.world.RunStartHooks();
    StepPhysics();

    systems.gestures.Update();
    systems.interface.RouteInput();
    systems.world.RunUpdateHooks();
    systems.routines.Run(RoutinePhase::Frame);
    systems.tweens.Advance();
    systems.clips.Advance();

    // Again, so that nothing made during this frame is drawn before it has started.
    systems.world.RunStartHooks();
    // After routines, tweens and clips, so late hooks see where this frame's motion has put
    // things.
    systems.world.RunLateHooks();
    systems.routines.Run(RoutinePhase::EndOfFrame);
    // Waits until the last hooks and routines of the frame have run, and comes before the layout,
    // which then leaves out what is gone.
    systems.world.DestroyDoomed();
    systems.interface.LayOut();
}

void Engine::StepPhysics()
{
    Systems& systems = *_systems;
    // A frame may take several steps or none, depending on the time that the clock has gathered.
    while (systems.clock.TakeStep()) {
        systems.world.Interpolator().BeforeStep();
        systems.world.RunStepHooks();
        systems.physics.ReportContacts();
        systems.world.Interpolator().AfterStep();
    }
}

void Engine::Draw()
{
    Systems& systems = *_systems;
    // The blended poses are for the picture only. `Restore` has to follow the drawing, or the next
    // update would start from them.
    systems.world.Interpolator().Blend(systems.clock.StepFraction());
    Renderer& renderer = Renderer::Get();
    // The scale is pixels per screen unit: 2340 pixels over a height of 1170 units gives 2.
    renderer.DrawFrame(systems.interface.Paint(Vec2(renderer.Size()).y / Screen::Size().y));
    systems.world.Interpolator().Restore();
}

}  // namespace Velmora
