// A dialog that opens with a show: flags come down, the assistant cheers, confetti flies and a headline comes in.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

/// Under "SafeArea" stand "Flags", the headline "Content" and the frozen "Assistant".
class CelebrationDialog : public Dialog {
protected:
    static constexpr float ShowDelay = 0.2f;
    static constexpr float FadeTime = 0.2f;

    /// Hides the headline, and `reward`, which holds the one button or is it. That button is off.
    void PrepareShow(Node& reward, Button& button);
    /// Ends once the headline has had its time.
    Routine PlayShow();
    /// Fades the reward in, and then wakes the button.
    Routine RevealReward();
    /// Over everything else of the dialog.
    static void BringToFront(Node& fireworks);

private:
    Ref<Node> _reward;
    Ref<Button> _button;
};

}  // namespace Velmora
