// Lets the player choose a picture from their files.
#pragma once

#include "platform/base/Service.h"

#include <filesystem>
#include <functional>

namespace Velmora::Platform {

struct PickedPicture {
    enum class Result { Picked, Cancelled, Denied, Unavailable };

    Result Outcome = Result::Cancelled;
    /// Set when a file was picked. Nothing says yet that it holds a picture.
    std::filesystem::path Path;
};

class PicturePicker : public Service<PicturePicker> {
public:
    using Callback = std::function<void(const PickedPicture&)>;

    virtual ~PicturePicker() = default;

    /// Answers exactly once, in a later frame. The game keeps running meanwhile.
    virtual void Pick(Callback onAnswer) = 0;

    /// Delivers the answer when there is one. Once a frame.
    virtual void Poll() {}
};

}  // namespace Velmora::Platform
