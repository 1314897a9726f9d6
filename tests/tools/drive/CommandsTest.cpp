/*
 * Sends command lines to a drive session and checks the JSON answers, the clicks they cause and
 * the time they take. Buttons append a note to one shared string, which shows what was tapped and
 * in what order. Time is read from the session's own state, so a test can tell whether a command
 * waited, was refused at once or ran to its limit.
 */
#include "drive/Commands.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "platform/system/SingleInstance.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Velmora::Drive {
namespace {

using testing::HasSubstr;

/// A screen of the usual size with nothing on it but a canvas.
class DriveCommands : public testing::Test {
protected:
    DriveCommands() { _canvas.Add<Canvas>(); }

    Answer Run(std::string_view line) { return Execute(_session, line); }
    // Empty text means that the command succeeded.
    std::string ErrorOf(std::string_view line) { return Run(line).value("error", ""); }

    /// A square of 100, at an offset from the middle of its parent.
    static Node& AddSquare(std::string name, Node& parent, Vec2 offset = {})
    {
        Node& node = Node::Create(std::move(name), &parent);
        node.GetRect().SetSizeDelta({100, 100});
        node.GetRect().SetAnchoredPosition(offset);
        node.Add<Image>();
        return node;
    }

    Button& AddButton(Node& parent, Vec2 offset, std::string note)
    {
        // The buttons share one name, so a command has to tell them apart by path or by which lies
        // on top.
        Button& button = AddSquare("OkBtn", parent, offset).Add<Button>();
        button.Clicked.Connect(&button, [this, note] { _clicks += note; });
        return button;
    }

    // Members are created in this order and destroyed in reverse: the folder exists before what is
    // built on its path, and the canvas is created after the session.
    TempFolder _data;
    Platform::Settings _settings;
    Platform::Folders _folders{_data.Path()};
    Platform::SingleInstance _instance{_data.Path()};
    Session _session{{.FirstScene = ""}, 1'800'000'000};
    Node& _canvas = Node::Create("Canvas");
    std::string _clicks;
};

TEST_F(DriveCommands, APathSkipsAncestorsAndCloneMarksAndTheTopmostMatchWins)
{
    AddButton(AddSquare("Bg", AddSquare("WinPanel(Clone)", _canvas)), {0, 120}, "win ");
    AddButton(AddSquare("Shop 2", _canvas), {0, -120}, "shop ");
    // The last word of until is the limit in seconds, so the first line waits for a node called
    // Shop 2. The bare OkBtn fits both buttons, and the one added later lies on top and gets the
    // tap.
    for (const char* line : {"until Shop 2 1", "tap WinPanel/OkBtn", "wait 1", "tap OkBtn"}) {
        EXPECT_EQ(ErrorOf(line), "") << line;
    }
    EXPECT_EQ(_clicks, "win shop ");
    EXPECT_THAT(ErrorOf("tap Bg/WinPanel/OkBtn"), HasSubstr("does not exist"));
    // The screen is 750 by 1334. The left edge is 375 - 50 = 325, and the top edge, counted
    // downwards, is 667 - 120 - 50 = 497.
    EXPECT_EQ(Run("find Bg/OkBtn")["rect"], Answer({325, 497, 100, 100}));
}

TEST_F(DriveCommands, ACoveredButtonIsNotTappedAndABlockedOneIsWaitedFor)
{
    Button& button = AddButton(_canvas, {}, "ok");
    Node& cover = AddSquare("Cover", _canvas);
    EXPECT_THAT(ErrorOf("tap OkBtn"), HasSubstr("would go to Canvas/Cover"));
    EXPECT_THAT(ErrorOf("until OkBtn 0.5"), HasSubstr("would go to Canvas/Cover"));
    // The refused tap took no time, and until used up its whole limit before giving up.
    EXPECT_EQ(Run("state")["time"], 0.5);

    cover.SetActive(false);
    button.BlockFor(2);
    EXPECT_THAT(ErrorOf("tap Cover"), HasSubstr("not visible"));
    EXPECT_EQ(ErrorOf("until OkBtn"), "");
    // The 0.5 seconds from before plus the 2 for which the button was blocked.
    EXPECT_NEAR(Run("state")["time"].get<double>(), 2.5, 0.05);
    // Waiting with until does not press the button.
    EXPECT_EQ(_clicks, "");
}

TEST_F(DriveCommands, PointsAndPicturesCountFromTheTopLeft)
{
    // Half the square's width and height reach exactly to the top left corner of the screen.
    AddSquare("Mark", _canvas, {-325, 617}).Get<Image>()->SetColor({1, 0, 0, 1});
    Run("touch 3 down 20 30");
    // Commands count down from the top, the engine up from the bottom: 1334 - 30 = 1304.
    EXPECT_EQ(Input::Touches().front().Position, Vec2(20, 1304));

    ASSERT_EQ(ErrorOf("shot " + (_data / "a b.png").native()), "");
    const Platform::Bitmap shot = Platform::Bitmap::Load(_data / "a b.png").value();
    EXPECT_EQ(glm::ivec2(shot.Width, shot.Height), Screen::DefaultSize);
    EXPECT_THAT(std::span(shot.At(20, 30), 4), testing::ElementsAre(255, 0, 0, 255));
    // The red would be here if the picture were upside down.
    EXPECT_NE(shot.At(20, 1304)[0], 255);
    EXPECT_GT(Run("perf 0.1")["draw_calls"], 0);
}

TEST_F(DriveCommands, TimesTheFramesOfOtherCommands)
{
    EXPECT_NE(ErrorOf("perf-end"), "");
    Run("perf-begin");
    Run("wait 0.05");
    Run("touch 0 down 1 1");
    // A measurement is already running, so a second one is refused.
    EXPECT_NE(ErrorOf("perf 1"), "");
    // The wait and the touch make up the four frames; the refused command adds none.
    EXPECT_EQ(Run("perf-end")["frames"], 4);
}

TEST_F(DriveCommands, AMistypedLineIsRefusedAndTakesNoTime)
{
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "touch 0 press 1 1", "touch 0 down 1",
                             "focus", "until", "tap /", "shot /proc/nowhere/a.png"}) {
        EXPECT_NE(ErrorOf(line), "") << line;
    }
    // Shows that the bad lines were turned down before any frame was played.
    EXPECT_EQ(Run("state")["time"], 0);
}

TEST_F(DriveCommands, StateReportsEachErrorOnce)
{
    Log::Error("something broke");
    EXPECT_EQ(Run("state")["errors"], Answer::array({"something broke"}));
    // Reading the state hands over the errors and empties the list.
    EXPECT_EQ(Run("state")["errors"], Answer::array());
}

}  // namespace
}  // namespace Velmora::Drive
