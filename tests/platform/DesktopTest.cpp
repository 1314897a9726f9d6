/*
 * Covers what ties the game to a desktop: links, locale, a single running instance, the picture
 * dialog, input events and the shape of the screen. The tests use real environment variables,
 * files and processes, but replace the URL opener and the dialog programs. Input is tested by
 * building SDL events by hand and comparing the touches or keys they become.
 */
#include "drive/devices/RecordingUrlOpener.h"
#include "platform/system/DesktopPicturePicker.h"
#include "platform/system/Device.h"
#include "platform/system/SingleInstance.h"
#include "platform/window/EventTranslator.h"
#include "platform/window/Letterbox.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Velmora::Platform {
namespace {

using testing::ElementsAre;

TEST(UrlOpener, OpensOnlyWebAndStorePages)
{
    Drive::RecordingUrlOpener opener;
    // The scheme counts whatever its case, but a leading space or a line break inside rules the
    // whole link out. The order of those accepted is kept.
    for (const char* url : {"HTTPS://example.org/?a=1", "file:///etc/passwd", "--help", "javascript:alert(1)", "",
                            "https://example.org/\nb", " http://example.org", "market://details?id=a"}) {
        opener.Open(url);
    }
    EXPECT_THAT(opener.Opened(), ElementsAre("HTTPS://example.org/?a=1", "market://details?id=a"));
}

TEST(Device, ReadsLanguageAndRegionFromTheLocale)
{
    // Chinese needs the region to choose its script: CN gives the simplified one and HK the
    // traditional. The plain C locale names no language and falls back to English.
    for (const auto& [locale, language, region] : {std::tuple{"fr_CA.UTF-8", "fr", "CA"},
                                                   {"de_DE@euro", "de", "DE"},
                                                   {"zh_CN.UTF-8", "zh-Hans", "CN"},
                                                   {"zh_HK", "zh-Hant", "HK"},
                                                   {"ja", "ja", ""},
                                                   {"C.UTF-8", "en", ""}}) {
        // Changed before each case, so the device has to read the environment at every call and
        // may not remember its first answer.
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(Device::Language(), language) << locale;
        EXPECT_EQ(Device::Region(), region) << locale;
    }
}

TEST(SingleInstance, PassesLinksToTheFirstUntilItHasGone)
{
    const TempFolder data;
    {
        SingleInstance first(data.Path());
        const SingleInstance second(data.Path());
        ASSERT_TRUE(first.IsFirst());
        ASSERT_FALSE(second.IsFirst());
        // The first call returns false, so the second is made too. Both links arrive all the same,
        // in order and with the empty one included.
        ASSERT_FALSE(second.HandOver("corvex://push/b/ONE") || second.HandOver(""));
        EXPECT_THAT(first.TakeHandedOver(), ElementsAre("corvex://push/b/ONE", ""));
        // Taking the links also empties the list, so none is handled twice.
        EXPECT_THAT(first.TakeHandedOver(), ElementsAre());
    }
    // The first instance ended with the block above, and its place must be free again in the same
    // folder.
    EXPECT_TRUE(SingleInstance(data.Path()).IsFirst());
}

TEST(DesktopPicturePicker, ReportsWhatTheDialogSays)
{
    using enum PickedPicture::Result;
    // Copied into a string, because the pointer from getenv may not survive the change of the
    // variable.
    const std::string usualPath = std::getenv("PATH");
    // The path with a space and a shell expression must come back as it is, never run. Exit code 1
    // means cancelled, while code 5 or a missing program means that no dialog is available.
    for (const auto& [program, script, outcome, path] :
         {std::tuple{"zenity", "echo '/a b/$(c).png'", Picked, "/a b/$(c).png"},
          {"kdialog", "exit 1", Cancelled, ""},
          {"zenity", "exit 5", Unavailable, ""},
          {"neither", "", Unavailable, ""}}) {
        const TempFolder bin;
        permissions(bin.Write(program, std::string("#!/bin/sh\n") + script), std::filesystem::perms::owner_all);
        // The path holds this folder alone, so a dialog program installed on the machine cannot
        // open during the test.
        setenv("PATH", bin.Path().c_str(), true);

        DesktopPicturePicker picker;
        std::optional<PickedPicture> answer;
        picker.Pick([&answer](const PickedPicture& picked) { answer = picked; });
        setenv("PATH", usualPath.c_str(), true);  // Later tests in this process start programs too.
        // The answer may come only from a poll, even if the program has already ended.
        ASSERT_FALSE(answer);
        while (!answer) {
            std::this_thread::yield();
            picker.Poll();
        }
        EXPECT_EQ(answer->Outcome, outcome) << script;
        EXPECT_EQ(answer->Path, path);
    }
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    // Motion has its own member in the event union, with no single button in it, so the button
    // argument is ignored here.
    if (type == SDL_MOUSEMOTION) {
        return {.motion = {.type = type, .x = x, .y = y}};
    }
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

TEST(EventTranslator, MakesAFingerOfTheLeftButtonInsideTheLetterbox)
{
    EventTranslator translator({100, 200});
    translator.SetWindowSize({600, 400});  // The screen is twice its size, from x = 200 to 400.
    const auto positionOf = [&](const SDL_Event& event) {
        return std::get<TouchEvent>(translator.Translate(event).value()).Position;
    };

    // None of these starts a touch: moving with nothing held, the right button, a press one pixel
    // left of the screen, and a release without a press.
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEMOTION, 300, 100)));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 199, 100)));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 300, 100)));

    // From the window to the screen this is (250 - 200) / 2 = 25 across and 200 - 100 / 2 = 150
    // up, since y is turned round.
    EXPECT_EQ(positionOf(Mouse(SDL_MOUSEBUTTONDOWN, 250, 100)), glm::vec2(25, 150));
    // A held finger is followed beyond the letterbox, here to x = (100 - 200) / 2 = -50, so that a
    // drag does not break off at the edge.
    EXPECT_EQ(positionOf(Mouse(SDL_MOUSEMOTION, 100, 400)), glm::vec2(-50, 0));
    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 9, .fingerId = 77, .x = 0.5f, .y = 0.5f}};
    const auto second = std::get<TouchEvent>(translator.Translate(finger).value());
    // The mouse is still held, so the touch gets finger 1 and not SDL's own 77. Its position is a
    // fraction of the window, and the middle is (50, 100).
    EXPECT_EQ(std::pair(second.Finger, second.Position), std::pair(1, glm::vec2(50, 100)));
    // The release must be reported outside as well, or the game would think the finger still down.
    EXPECT_EQ(positionOf(Mouse(SDL_MOUSEBUTTONUP, 100, 400)), glm::vec2(-50, 0));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEMOTION, 300, 100)));
}

TEST(Letterbox, GivesTheScreenTheWindowsShapeWithinThePortraitOnes)
{
    constexpr glm::ivec2 Started{750, 1334};
    // One side of the started screen is kept and the other grows. A 3:4 window gives 1334 * 3 / 4
    // = 1000.5, rounded to 1001, and a 3:7 window gives 750 * 7 / 3 = 1750. Shapes beyond these
    // two get the same screen as the limit.
    for (const auto& [window, screen] : {
             std::pair{glm::ivec2(540, 960), Started},  // The started shape, within a pixel.
             {{546, 972}, Started},
             {{600, 800}, {1001, 1334}},  // As wide as it goes, and wider still.
             {{800, 800}, {1001, 1334}},
             {{1920, 1080}, {1001, 1334}},
             {{720, 1440}, {750, 1500}},
             {{450, 1050}, {750, 1750}},  // As tall as it goes, and taller still.
             {{300, 1200}, {750, 1750}},
         }) {
        EXPECT_EQ(Letterbox::ScreenFor(Started, window), screen) << window.x << 'x' << window.y;
    }
    EXPECT_EQ(Letterbox::ScreenFor({1334, 750}, {1000, 562}), glm::ivec2(1334, 750));
    // A screen started wide keeps its width, and its height grows to 1334 * 4 / 3, rounded to
    // 1779.
    EXPECT_EQ(Letterbox::ScreenFor({1334, 750}, {1000, 1000}), glm::ivec2(1334, 1779));
    EXPECT_EQ(Letterbox::ScreenFor({600, 600}, {450, 1050}), glm::ivec2(600, 1400));
}

TEST(EventTranslator, TakesAHeldEscapeForOneBack)
{
    EventTranslator translator({100, 200});
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    EXPECT_EQ(std::get<KeyEvent>(translator.Translate(escape).value()).Pressed, Key::Back);
    // The system repeats the key while it is held. Without the check on this flag, one long press
    // would go back several times.
    escape.key.repeat = 1;
    EXPECT_FALSE(translator.Translate(escape));
}

}  // namespace
}  // namespace Velmora::Platform
