// A picture that the player sends along with their feedback.
#pragma once

#include "platform/image/Bitmap.h"

#include <string>

namespace Velmora {

/// It keeps the file's bytes, so what is sent is what the player saw, whatever becomes of the file.
struct Attachment {
    /// Without its folder, which would give away the player's name.
    std::string FileName;
    std::string Data;
    std::string Md5;
    /// The square in its middle.
    Platform::Bitmap Thumbnail;
    /// Where the feedback service keeps it; empty until it does.
    std::string Url;

    /// None unless the file holds a picture. Too slow for the main thread.
    static std::optional<Attachment> Load(const std::filesystem::path& path, int thumbnailSize);
};

}  // namespace Velmora
