// The platform's services for a test: an empty data folder, the build's content, and nothing that reaches outside.
#pragma once

#include "drive/devices/RecordingUrlOpener.h"
#include "drive/devices/ScriptedPicturePicker.h"
#include "platform/Messages.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/system/DeepLinks.h"
#include "platform/tasks/Workers.h"
#include "platform/window/Keyboard.h"
#include "support/FakeHttp.h"
#include "support/TempFolder.h"

namespace Velmora {

struct TestPlatform {
    TempFolder Data;
    Platform::Folders Folders{Data.Path()};
    Platform::Settings Settings;
    Platform::Workers Workers;
    Platform::Preferences Preferences;
    Platform::Keyboard Keyboard;
    Platform::DeepLinks Links;
    FakeHttp Http;
    Drive::RecordingUrlOpener Urls;
    Drive::ScriptedPicturePicker Picker;

    /// Ends the last frame as the game's loop does, and waits for its background work, so that a test repeats exactly.
    void BeginFrame()
    {
        // First what the frame gave the workers, so that no write of its own races with the frame's last one.
        Workers.WaitUntilIdle();
        Platform::Preferences::Get().Flush();
        Workers.WaitUntilIdle();
        Platform::DeliverMessages();
    }
};

}  // namespace Velmora
