// The whole game, wired together. The shipped program and the driver differ only in the devices that they give it.
#pragma once

#include "app/Launch.h"

#include <memory>

namespace Velmora {

/// Needs what `Launch` sets up, and a `Clock`, `Keyboard`, `UrlOpener` and `PicturePicker`.
class Application {
public:
    /// Loads the first scene. Throws one line when it cannot.
    explicit Application(const LaunchOptions& options);
    /// Tells the game that it is ending, and waits for what it saves.
    ~Application();

    /// Passes on the links of later starts. True when there was such a start.
    bool CollectLaterStarts();

    /// One frame, without its drawing.
    void Update();

private:
    struct Members;

    std::unique_ptr<Members> _members;
};

}  // namespace Velmora
