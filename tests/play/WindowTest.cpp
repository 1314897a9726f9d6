#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/system/ChildProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace Velmora {
namespace {

using namespace std::chrono_literals;
using Platform::ChildProcess;

constexpr auto Patience = 120s;

/// A display of 600 x 400 in memory, white where no window is.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _server(ChildProcess::Start(
              {"Xvfb", "-displayfd", "1", "-screen", "0", "600x400x24", "-wr", "-noreset", "-fbdir", _folder.Path()},
              _folder / "log")),
          _name(':' + _server->ReadLine(Patience).value())
    {
    }

    ~VirtualDisplay()
    {
        _server->SendSignal(SIGTERM);
        _server->Wait(Patience);
    }

    std::unique_ptr<ChildProcess> Start(std::vector<std::string> command, const std::filesystem::path& log = {}) const
    {
        command.insert(command.begin(), {"env", "DISPLAY=" + _name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        return ChildProcess::Start(command, log);
    }

    /// "b" for black, "w" for white or "c" for a colour, at each of these places on the middle row.
    std::string Look(std::initializer_list<int> columns) const
    {
        constexpr int RowBytes = 600 * 4;
        const std::string dump = Platform::Files::ReadText(_folder / "Xvfb_screen0").value();
        std::string seen;
        for (const int x : columns) {
            const std::string pixel = dump.substr(dump.size() - 200 * RowBytes + x * 4, 3);
            seen += pixel == std::string(3, '\0') ? 'b' : pixel == "\xff\xff\xff" ? 'w' : 'c';
        }
        return seen;
    }

private:
    TempFolder _folder;
    std::unique_ptr<ChildProcess> _server;
    std::string _name;
};

TEST(Window, ShowsTheGameLetterboxedWhenResizedAndExitsCleanly)
{
    const VirtualDisplay display;
    const TempFolder home;
    const auto game = display.Start({Platform::Folders::Program() / "velmora", "--data-dir", home / "data",
                                     "--settings", home.Write("settings.json", "{}")},
                                    home / "log");
    const auto resize = display.Start({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmora$",
                                       "windowmove", "0", "0", "windowsize", "500", "400"});
    ASSERT_EQ(resize->Wait(Patience), 0) << Platform::Files::ReadText(home / "log").value();

    // The screen is now 225 wide, from 137 to 362.
    const auto look = [&display] { return display.Look({130, 145, 355, 370, 550}); };
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    std::string seen;
    while ((seen = look()) != "bccbw" && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(seen, "bccbw");

    game->SendSignal(SIGTERM);
    EXPECT_EQ(game->Wait(Patience), 0) << Platform::Files::ReadText(home / "log").value();
}

}  // namespace
}  // namespace Velmora
