/*
 * Puts the first question of a deletion: Yes leads to DeleteAccountPanel2, Cancel closes, and the
 * account itself is not touched here.
 */
#include "core/account/panels/DeleteAccountPanel1.h"

#include "core/account/panels/DeleteAccountPanel2.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(DeleteAccountPanel1);

void DeleteAccountPanel1::OnCreate()
{
    OnClick("SafeArea/Bg/YesBtn", &DeleteAccountPanel1::OnYesClicked);
    OnClick("SafeArea/Bg/CancelBtn", &Dialog::Close);
}

void DeleteAccountPanel1::OnYesClicked()
{
    // Closing waits for the second panel's load to complete, so the question stays up until then.
    OpenBeside(DeleteAccountPanel2::PATH).OnCompleted(this, [this](const InstanceHandle&) { Close(); });
}

}  // namespace Velmora
