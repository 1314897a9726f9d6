// A slot of the feedback form: a button that asks for a picture, and then that picture.
#pragma once

#include "core/feedback/Attachment.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "platform/system/PicturePicker.h"

namespace Velmora {

class PictureCell final : public Component {
public:
    static constexpr std::string_view PATH = "Feedback/Prefab/PictureCell.prefab";

    Signal<> OnPictureAddSuccessedEvent;
    /// With true when the player's pictures are out of the game's reach.
    Signal<bool> OnPictureAddFailedEvent;
    Signal<PictureCell&> OnPictureDeletEvent;

    bool HasPicture() const { return _picture != nullptr; }
    const std::shared_ptr<Attachment>& Picture() const { return _picture; }

private:
    /// In texels: sharp in the slot's 168 pixels even when the window is larger than the game's screen.
    static constexpr int ThumbnailSize = 256;

    void OnCreate() override;

    void OnClickPic();
    /// Does nothing while the picker is still open.
    void LoadPictureFromGallery();
    void OnPicked(const Platform::PickedPicture& answer);
    void OnLoaded(std::optional<Attachment> picture);
    void ChangeImageToPicture(const Platform::Bitmap& bitmap);
    void OnClickDelete();

    std::shared_ptr<Attachment> _picture;
    bool _isPicking = false;
};

}  // namespace Velmora
