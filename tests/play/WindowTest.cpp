#include "levels/solve/Solver.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/system/ChildProcess.h"
#include "remote/Player.h"
#include "support/Driver.h"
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

/// The shipped game with a new player, in a window of 500 x 400. That is wider than any screen that the game lays out
/// for, so it takes the widest, 1001 x 1334, and shows it 300 wide, from 100 to 400.
class Window : public testing::Test {
protected:
    static constexpr std::string_view Screen = "1001x1334";
    static constexpr float Scale = 400.0f / 1334;
    static constexpr int Left = 100;

    void SetUp() override
    {
        ASSERT_TRUE(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmora$", "windowmove", "0", "0",
                             "windowsize", "500", "400"}))
            << LogText();
        ASSERT_TRUE(Eventually([this] {
            return _display.Look({95, 105, 395, 405, 550}) == "bccbw";
        })) << "the game is not letterboxed";
    }

    void TearDown() override
    {
        _game->SendSignal(SIGTERM);
        EXPECT_EQ(_game->Wait(Patience), 0) << LogText();
    }

    static bool Eventually(const std::function<bool()>& attempt)
    {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
            if (attempt()) {
                return true;
            }
        }
        return false;
    }

    static bool Throughout(std::chrono::seconds time, const std::function<bool()>& attempt)
    {
        const auto deadline = std::chrono::steady_clock::now() + time;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
            if (!attempt()) {
                return false;
            }
        }
        return true;
    }

    /// With the mouse, one swipe for each move of the solution, over and over until the game saves the win.
    bool WinTheFirstLevel() const
    {
        Driver rehearsal({.Arguments = {"--size", std::string(Screen)}});
        Player::EnterLevel(rehearsal);
        const nlohmann::json cars = rehearsal.State().at("level").at("cars");
        const std::vector<Levels::Move> moves = Levels::Solve(Player::LevelAt(0)).value().Moves;

        // No car of this level is in another's way, so a swipe that comes too early can simply be made again.
        return Eventually([&] {
            for (const Levels::Move& move : moves) {
                const Vec2 roof{cars[move.Car]["screen"][0].get<float>(), cars[move.Car]["screen"][1].get<float>()};
                const Vec3 way = OrientationExtensions::Vector(move.Direction);
                Drag(roof, roof + 80.0f * Vec2(way.x, -way.z));
            }
            return SavedLevel() == 1;
        });
    }

    /// A key goes where the keyboard's focus is, which a new window need not have yet. Without a window manager
    /// nobody activates windows, and the focus is given straight to it.
    bool PressF11() const
    {
        return Xdotool({"search", "--name", "^Velmora$", _windowManager ? "windowactivate" : "windowfocus", "--sync",
                        "key", "F11"});
    }

    /// With the left button, between two points of the game's screen as the driver gives them.
    void Drag(Vec2 from, Vec2 to) const
    {
        const auto x = [](Vec2 point) { return std::to_string(RoundToInt(Left + point.x * Scale)); };
        const auto y = [](Vec2 point) { return std::to_string(RoundToInt(point.y * Scale)); };
        EXPECT_TRUE(
            Xdotool({"mousemove", x(from), y(from), "mousedown", "1", "mousemove", x(to), y(to), "mouseup", "1"}));
    }

    int SavedLevel() const
    {
        return nlohmann::json::parse(Platform::Files::ReadText(_home / "data/sync_data").value_or("{}")).value("lv", 0);
    }

    std::string LogText() const { return Platform::Files::ReadText(_home / "log").value(); }

    bool Xdotool(std::vector<std::string> command) const
    {
        command.insert(command.begin(), "xdotool");
        return _display.Start(command)->Wait(Patience) == 0;
    }

    /// What xdotool says of the game window's place and size.
    std::string Geometry() const
    {
        const auto query = _display.Start({"xdotool", "search", "--name", "^Velmora$", "getwindowgeometry"});
        std::string said;
        while (const auto line = query->ReadLine(Patience)) {
            said += *line + '\n';
        }
        return said;
    }

    std::string Look(std::initializer_list<int> columns) const { return _display.Look(columns); }

    explicit Window(bool hasWindowManager = false) : _windowManager(hasWindowManager ? StartWindowManager() : nullptr)
    {
    }

private:
    /// One that is ready, so that it frames the game's window from the first.
    std::unique_ptr<ChildProcess> StartWindowManager() const
    {
        auto manager = _display.Start(
            {"XDG_CACHE_HOME=" + (_home / "cache").string(), "openbox", "--startup", "echo started"}, _home / "wm.log");
        while (const auto line = manager->ReadLine(Patience)) {
            if (*line == "started") {
                return manager;
            }
        }
        ADD_FAILURE() << "the window manager did not start";
        return manager;
    }

    VirtualDisplay _display;
    TempFolder _home;
    std::unique_ptr<ChildProcess> _windowManager;
    std::unique_ptr<ChildProcess> _game =
        _display.Start({Platform::Folders::Program() / "velmora", "--data-dir", _home / "data", "--settings",
                        _home.Write("settings.json", "{}")},
                       _home / "log");
};

TEST_F(Window, TheMouseWinsTheFirstLevelOnALetterboxedScreen)
{
    EXPECT_TRUE(WinTheFirstLevel()) << LogText();
}

/// Nobody carries out F11 here, so the window keeps its size, and the game must go on laying itself out, drawing and
/// taking touches for it. The mouse comes after the key, so a win says that the game had it by then.
TEST_F(Window, StaysLaidOutForItselfWhenFullScreenIsNotCarriedOut)
{
    const std::string window = Geometry();

    ASSERT_TRUE(PressF11());
    EXPECT_TRUE(WinTheFirstLevel()) << LogText();
    EXPECT_EQ(Look({95, 105, 395, 405, 550}), "bccbw");

    // A key has no place on the screen, so its way back is only watched for a while.
    ASSERT_TRUE(PressF11());
    EXPECT_TRUE(Throughout(2s, [this] { return Look({95, 105, 395, 405, 550}) == "bccbw"; }));
    EXPECT_EQ(Geometry(), window);
}

TEST_F(Window, FillsAWindowOfAPortraitShape)
{
    ASSERT_TRUE(Xdotool({"search", "--name", "^Velmora$", "windowsize", "300", "400"}));
    EXPECT_TRUE(Eventually([this] { return Look({2, 150, 298, 302}) == "cccw"; }));
}

/// The game in the window that it opens, framed by a window manager, which full screen needs.
class FullScreen : public Window {
protected:
    FullScreen() : Window(true) {}

    void SetUp() override {}
};

/// On the display of 600 x 400 the window is as high as it can be, and the screen keeps its shape in it. In full
/// screen it takes the widest shape, and is shown 300 wide, from 150 to 450.
TEST_F(FullScreen, ComesWithF11AndGoesWithF11)
{
    ASSERT_TRUE(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmora$"})) << LogText();
    const std::string window = Geometry();

    ASSERT_TRUE(PressF11());
    EXPECT_TRUE(Eventually([this] { return Look({145, 155, 445, 455}) == "bccb"; })) << Geometry();

    ASSERT_TRUE(PressF11());
    EXPECT_TRUE(Eventually([&] { return Geometry() == window && Look({145, 300}) == "wc"; })) << Geometry();
}

}  // namespace
}  // namespace Velmora
