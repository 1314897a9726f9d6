/*
 * Runs on the caller's thread and gives the workers' actions their turn first, then HTTP, the
 * picture picker and deep links.
 */
#include "platform/Messages.h"

#include "platform/net/Http.h"
#include "platform/system/DeepLinks.h"
#include "platform/system/PicturePicker.h"
#include "platform/tasks/Workers.h"

namespace Velmora::Platform {

void DeliverMessages()
{
    Workers::Get().Dispatch();
    Http::Get().Poll();
    PicturePicker::Get().Poll();
    DeepLinks::Get().Poll();
}

}  // namespace Velmora::Platform
