// Time, and the events that come from the player's hands and the desktop.
#include "drive/Commands.h"
#include "platform/system/DeepLinks.h"

namespace Velmora::Drive {
namespace {

void Wait(Session& session, Arguments& arguments, Answer&)
{
    const double seconds = arguments.Seconds();
    arguments.End();
    session.RunFor(seconds);
}

// Takes X, then Y, as users count them from the top left, and returns the engine's point. Flip
// uses the current screen height, so the point holds for the screen as it is now.
Vec2 ReadPoint(Arguments& arguments)
{
    const double x = arguments.Number("X");
    return Session::Flip({x, arguments.Number("Y")});
}

void Touch(Session& session, Arguments& arguments, Answer&)
{
    using enum Platform::TouchAction;
    const int finger = arguments.Integer("FINGER");
    // The array has to keep the order of the choices: "move" is choice 1 and picks Move. An
    // unknown word throws before the array is indexed.
    const auto action = std::array{Down, Move, Up}[arguments.Choice({"down", "move", "up"})];
    const Vec2 point = ReadPoint(arguments);
    arguments.End();
    session.Send(Platform::TouchEvent{finger, action, point});
}

void Wheel(Session& session, Arguments& arguments, Answer&)
{
    const auto notches = static_cast<float>(arguments.Number("NOTCHES"));
    const Vec2 point = ReadPoint(arguments);
    arguments.End();
    session.Send(Platform::WheelEvent{notches, point});
}

void Type(Session& session, Arguments& arguments, Answer&)
{
    // Verbatim takes everything, blanks included, so there is nothing left for End to check.
    session.Send(Platform::TextEvent{arguments.Verbatim()});
}

void Back(Session& session, Arguments& arguments, Answer&)
{
    arguments.End();
    session.Send(Platform::KeyEvent{Platform::Key::Back});
}

void Focus(Session& session, Arguments& arguments, Answer&)
{
    const bool hasFocus = arguments.Choice({"on", "off"}) == 0;
    arguments.End();
    session.Send(Platform::FocusEvent{hasFocus});
}

/// Minimises the window and restores it. Only the wall clock moves in between.
void Minimise(Session& session, Arguments& arguments, Answer&)
{
    const double seconds = arguments.Seconds(0);
    arguments.End();
    // Focus goes before the pause and returns after it. Each of the four events runs a frame, so
    // the clock moves by four frame periods on top of the skipped seconds.
    session.Send(Platform::FocusEvent{false});
    session.Send(Platform::PauseEvent{true});
    session.SkipTime(seconds);
    session.Send(Platform::PauseEvent{false});
    session.Send(Platform::FocusEvent{true});
}

void Resize(Session& session, Arguments& arguments, Answer&)
{
    // Braces evaluate from left to right, so the width is read first. Parentheses would not
    // promise that order.
    const glm::ivec2 size{arguments.Integer("WIDTH"), arguments.Integer("HEIGHT")};
    arguments.End();
    // One side below 1 is enough to refuse: 0 x 600 fails.
    if (glm::any(glm::lessThan(size, glm::ivec2(1)))) {
        throw Failure("a window is at least 1 x 1");
    }
    session.ResizeWindow(size);
}

void Link(Session& session, Arguments& arguments, Answer&)
{
    Platform::DeepLinks::Get().Activate(arguments.Rest("URL"));
    // The link does not go through Send, so the frame is run here.
    session.RunFrame();
}

void Pick(Session& session, Arguments& arguments, Answer&)
{
    // Rest allows blanks in the file name. A relative path is resolved now, against the driver's
    // current directory. No frame runs in this command.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest("FILE"));
    session.Picker().SetNextAnswer({Platform::PickedPicture::Result::Picked, file});
}

void Quit(Session& session, Arguments& arguments, Answer&)
{
    arguments.End();
    // Once Lifecycle reports the quit, RunFrame does nothing, and a wait whose condition does not
    // hold ends at once.
    session.Send(Platform::QuitEvent{});
}

const Registration deviceCommands[]{
    {"wait", Wait},         {"touch", Touch},   {"wheel", Wheel}, {"type", Type}, {"back", Back}, {"focus", Focus},
    {"minimise", Minimise}, {"resize", Resize}, {"link", Link},   {"pick", Pick}, {"quit", Quit},
};

}  // namespace
}  // namespace Velmora::Drive
