/*
 * Lets the desktop's dialog program choose a picture and reports the outcome through callbacks.
 * Pick starts the program or joins the dialog already open, and Poll checks without blocking
 * whether it has ended, then answers everyone waiting at once. Callbacks run only inside Poll,
 * even when no dialog could be started.
 */
#include "platform/system/DesktopPicturePicker.h"

#include "platform/base/Log.h"
#include "platform/system/ChildProcess.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora::Platform {
namespace {

using namespace std::chrono_literals;
using Result = PickedPicture::Result;

constexpr int CancelledStatus = 1;

std::unique_ptr<ChildProcess> OpenDialog()
{
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    std::vector<std::vector<std::string>> commands{
        {"zenity", "--file-selection", "--file-filter=" + patterns},
        {"kdialog", "--getopenfilename", ".", patterns},
    };
    // Under KDE kdialog is tried first; the other program remains the fallback if the first does
    // not start.
    if (std::getenv("KDE_FULL_SESSION")) {
        std::ranges::reverse(commands);
    }
    for (const auto& command : commands) {
        if (auto dialog = ChildProcess::Start(command)) {
            return dialog;
        }
    }
    Log::Warning("Choosing a picture needs zenity or kdialog");
    return nullptr;
}

/// None while the dialog is open.
std::optional<PickedPicture> AnswerOf(ChildProcess& dialog)
{
    const std::optional<int> status = dialog.Wait(0ms);
    if (!status) {
        return std::nullopt;
    }
    // The program has ended, so its output is already in the channel and needs no waiting time.
    const std::string path = dialog.ReadLine(0ms).value_or("");
    if (*status != EXIT_SUCCESS || path.empty()) {
        return PickedPicture{*status == CancelledStatus ? Result::Cancelled : Result::Unavailable};
    }
    if (access(path.c_str(), R_OK) != 0 && errno == EACCES) {
        return PickedPicture{Result::Denied};
    }
    return PickedPicture{Result::Picked, path};
}

}  // namespace

// Defined here, where ChildProcess is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
DesktopPicturePicker::DesktopPicturePicker() = default;

DesktopPicturePicker::~DesktopPicturePicker() = default;

void DesktopPicturePicker::Pick(Callback onAnswer)
{
    if (!_dialog) {
        _dialog = OpenDialog();
    }
    _waiting.push_back(std::move(onAnswer));
}

void DesktopPicturePicker::Poll()
{
    if (_waiting.empty()) {
        return;
    }
    const std::optional<PickedPicture> answer = _dialog ? AnswerOf(*_dialog) : PickedPicture{Result::Unavailable};
    if (!answer) {
        return;
    }
    _dialog.reset();
    // Emptied before the calls, together with the dialog, so that a callback may call Pick again
    // and open a new one.
    const std::vector<Callback> waiting = std::exchange(_waiting, {});
    for (const Callback& onAnswer : waiting) {
        // Compares addresses to find the last caller. Of three, the first two get Cancelled and
        // the third the real answer.
        onAnswer(&onAnswer == &waiting.back() ? *answer : PickedPicture{Result::Cancelled});
    }
}

}  // namespace Velmora::Platform
