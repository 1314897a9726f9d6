// A JSON file of the content, as it was written.
#pragma once

#include "engine/base/Asset.h"

#include <string>

namespace Velmora {

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    static std::shared_ptr<TextAsset> Read(AssetBytes bytes, AssetResolver& assets);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Velmora
