// Picks a picture with the desktop's own file dialog: zenity or kdialog.
#pragma once

#include "platform/system/PicturePicker.h"

#include <memory>
#include <vector>

namespace Velmora::Platform {

class ChildProcess;

class DesktopPicturePicker final : public PicturePicker {
public:
    DesktopPicturePicker();
    ~DesktopPicturePicker() override;

    /// There is one dialog at a time. Whoever asks last gets its answer, and the others are cancelled.
    void Pick(Callback onAnswer) override;
    void Poll() override;

private:
    std::unique_ptr<ChildProcess> _dialog;
    std::vector<Callback> _waiting;
};

}  // namespace Velmora::Platform
