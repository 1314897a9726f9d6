// The server's answer to the check for an update notice.
#include "core/update/UpdateNotice.h"
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(UpdateAnswer)(std::string_view bytes)
{
    std::optional<UpdateNotice> notice;
    try {
        notice = UpdateNotice::FromAnswer(bytes);
    } catch (const std::exception&) {
        return;  // As the update manager does: the answer is logged and dropped.
    }
    if (notice) {
        // The level waits until the notice is answered, so it must offer a way on.
        constexpr std::string_view Actions[] = {"update", "openUrl", "cancel", "skip"};
        Require(std::ranges::any_of(
                    notice->Buttons,
                    [&](const UpdateNotice::Choice& button) { return std::ranges::count(Actions, button.Action) > 0; }),
                "a notice without a way on");
    }
}

}  // namespace Velmora::Fuzz
