// A picture that the player picks for the feedback form, from anywhere on the device.
#include "core/feedback/Attachment.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace Velmora::Fuzz {

/// The side of the form's thumbnails.
constexpr int ThumbnailSize = 256;

VELMORA_FUZZ_TARGET(PickedPicture)(std::string_view bytes)
{
    const Scratch scratch;
    const std::optional<Attachment> picture = Attachment::Load(scratch.Write("picked.png", bytes), ThumbnailSize);
    if (!picture) {
        return;
    }
    // What is sent is the file as it is, with the digest that names it, and the form shows a square of it.
    Require(picture->Data == bytes, "the picture is not sent as it is");
    Require(picture->Md5.size() == 32, "the digest is {}", picture->Md5);
    const Platform::Bitmap& thumbnail = picture->Thumbnail;
    Require(thumbnail.Width == thumbnail.Height && thumbnail.Width >= 1 && thumbnail.Width <= ThumbnailSize,
            "a thumbnail of {}x{}", thumbnail.Width, thumbnail.Height);
}

}  // namespace Velmora::Fuzz
