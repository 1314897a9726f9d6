/*
 * Takes one slot from an empty button to a shown picture. A tap opens the picker, a worker loads
 * the chosen file with its thumbnail, and the result is stored and shown. The owner hears of
 * success, failure and deletion through signals, and _isPicking spans the whole stretch from tap
 * to loaded file.
 */
#include "core/feedback/PictureCell.h"

#include "core/ui/UiUtils.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "platform/tasks/Workers.h"

namespace Velmora {

using namespace Platform;

VELMORA_COMPONENT(PictureCell);

void PictureCell::OnCreate()
{
    ButtonExtensions::Bind(GetNode(), ".", this, &PictureCell::OnClickPic);
    ButtonExtensions::Bind(GetNode(), "DeleteBtn", this, &PictureCell::OnClickDelete);
}

void PictureCell::OnClickPic()
{
    if (!HasPicture()) {
        LoadPictureFromGallery();
    }
}

void PictureCell::LoadPictureFromGallery()
{
    // Sets the flag and tests its old value in one step, so a second tap before the answer opens
    // no second picker.
    if (!std::exchange(_isPicking, true)) {
        PicturePicker::Get().Pick(Guard(&PictureCell::OnPicked));
    }
}

void PictureCell::OnPicked(const PickedPicture& answer)
{
    if (answer.Outcome != PickedPicture::Result::Picked) {
        _isPicking = false;
        OnPictureAddFailedEvent.Emit(answer.Outcome == PickedPicture::Result::Denied);
        return;
    }
    const auto loaded = std::make_shared<std::optional<Attachment>>();
    // The task works only on the shared slot and a copy of the path, and touches no member of the
    // cell.
    Workers::Get().Run([loaded, path = answer.Path] { *loaded = Attachment::Load(path, ThumbnailSize); },
                       Guard([this, loaded] { OnLoaded(std::move(*loaded)); }));
}

void PictureCell::OnLoaded(std::optional<Attachment> picture)
{
    _isPicking = false;
    if (!picture) {
        OnPictureAddFailedEvent.Emit(false);
        return;
    }
    // Stored before the signal, since the form counts the cells with a picture in its handler.
    _picture = std::make_shared<Attachment>(std::move(*picture));
    ChangeImageToPicture(_picture->Thumbnail);
    OnPictureAddSuccessedEvent.Emit();
}

void PictureCell::ChangeImageToPicture(const Bitmap& bitmap)
{
    Image& image = GetNode().Require<Image>("Picture");
    image.SetSprite(UiUtils::ConverTextureToSprite(Texture::FromPixels(bitmap.Width, bitmap.Height, bitmap.Pixels)));
    image.GetNode().SetActive(true);
    GetNode().Require<Button>().SetInteractable(false);
    GetNode().Require("DeleteBtn").SetActive(true);
}

void PictureCell::OnClickDelete()
{
    // The signal passes a reference to this cell, so it must go out before the node is destroyed.
    OnPictureDeletEvent.Emit(*this);
    GetNode().Destroy();
}

}  // namespace Velmora
