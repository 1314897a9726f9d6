/*
 * Hands waiting links to the handler in order of arrival. Poll empties the list before the first
 * call, so a link that arrives during a call waits for the next Poll.
 */
#include "platform/system/DeepLinks.h"

namespace Velmora::Platform {

void DeepLinks::Poll()
{
    if (!_handler || _waiting.empty()) {
        return;
    }
    const Handler handler = _handler;  // It may replace itself.
    for (const std::string& url : std::exchange(_waiting, {})) {
        handler(url);
    }
}

}  // namespace Velmora::Platform
