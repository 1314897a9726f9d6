// The base of the dialogs in which the player allows or refuses personalised ads.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class AdConsentDialog : public Dialog {
protected:
    /// Stores the answer, passes it to the ad service, and goes at once.
    void Answer(bool consent);
};

}  // namespace Velmora
