// Notes the addresses that the game opens, and starts no browser.
#pragma once

#include "platform/system/UrlOpener.h"

#include <vector>

namespace Velmora::Drive {

class RecordingUrlOpener final : public Platform::UrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool Launch(const std::string& url) override
    {
        _opened.push_back(url);
        return true;
    }

    std::vector<std::string> _opened;
};

}  // namespace Velmora::Drive
