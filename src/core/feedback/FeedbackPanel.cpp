/*
 * Runs the feedback form from opening to closing. OnStart finds the data access on the same node,
 * builds the submission on it and adds the first picture slot; the slots then report back through
 * their signals, and the form adds another when the last one fills. A press on submit checks the
 * input, then starts a routine that uploads the pictures and the report, shows the outcome and
 * closes the form only on success.
 */
#include "core/feedback/FeedbackPanel.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/feedback/PictureCell.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "platform/base/Log.h"

namespace Velmora {

VELMORA_COMPONENT(FeedbackPanel);

void FeedbackPanel::OnCreate()
{
    _scrollContent = Part<ScrollView>("SafeArea/Bg/Scroll View").Content();
    _scrollContent->Require<TextField>("DescribeField").SetCharacterLimit(DESCRIBETION_MAX_LENGTH);
    _scrollContent->Require<TextField>("EmailField").SetCharacterLimit(EMAILE_MAX_LENGTH);
    OnClick("SafeArea/Bg/CloseBtn", &Dialog::Close);
    OnClick("SafeArea/Bg/SubmitBtn", &FeedbackPanel::OnClickSubmitBtn);
}

void FeedbackPanel::OnStart()
{
    _dataAccesser = GetNode().Get<FeedbackDataAccess>();
    if (!_dataAccesser) {
        Log::Warning("Feedback don't have data");
        GetNode().Destroy();
        return;
    }
    // Built once per form and not per press: after a failure the next press finds the same
    // submission, with its upload token still in it.
    _submission.emplace(*_dataAccesser);
    ClearOptions();
    CreateCell();
}

void FeedbackPanel::ClearOptions()
{
    for (Toggle* option : _scrollContent->Require("Options").GetAllInChildren<Toggle>()) {
        option->SetOn(false);
    }
}

bool FeedbackPanel::CanSubmit()
{
    // One ticked option or some description is enough. The content is checked before the address,
    // so a press raises one warning at most.
    if (_dataAccesser->GetOptions().empty() && _dataAccesser->GetDescribtion().empty()) {
        _dataAccesser->ContentIncompletedWarning();
        return false;
    }
    if (!TextUtils::VerifyEmailThroughRegular(_dataAccesser->GetEmail())) {
        _dataAccesser->EmailIncompletedWarning();
        return false;
    }
    return true;
}

void FeedbackPanel::OnClickSubmitBtn()
{
    if (CanSubmit()) {
        StartRoutine(Submit());
    }
}

Routine FeedbackPanel::Submit()
{
    _dataAccesser->ShowLoading();
    Routine upload = _submission->IEUploadData(Pictures());
    co_await upload;
    _dataAccesser->DismissLoading();
    _dataAccesser->ShowResultPanel(_submission->HasSucceeded());
    if (_submission->HasSucceeded()) {
        Close();
    }
}

void FeedbackPanel::OfferEmptyCell()
{
    // Equal counts mean that no slot is empty. With one slot filled, 1 == 1 and 1 < 3 add a
    // second; with three filled, 3 < 3 fails and none is added. Deleting one of three filled slots
    // leaves 2 == 2, so an empty one comes back.
    if (Pictures().size() == _pictureCells.size() && _pictureCells.size() < MAX_PICTURE) {
        CreateCell();
    }
}

void FeedbackPanel::CreateCell()
{
    PictureCell& cell = _dataAccesser->InstantiatePitcureCell(_scrollContent->Require("PicturePart"));
    cell.OnPictureAddSuccessedEvent.Connect(this, &FeedbackPanel::OfferEmptyCell);
    cell.OnPictureAddFailedEvent.Connect(this, &FeedbackPanel::OnPictureAddFailedEvent);
    cell.OnPictureDeletEvent.Connect(this, &FeedbackPanel::OnPictureDeletEvent);
    _pictureCells.emplace_back(cell);
}

void FeedbackPanel::OnPictureAddFailedEvent(bool isDenied)
{
    if (isDenied) {
        _dataAccesser->ImageDeniedWarning();
    } else {
        _dataAccesser->ImageFailedWarning();
    }
}

void FeedbackPanel::OnPictureDeletEvent(PictureCell& cell)
{
    // The cell must leave the list before the count, or OfferEmptyCell would still reckon with it.
    // It destroys its own node after this handler returns.
    std::erase(_pictureCells, &cell);
    OfferEmptyCell();
}

FeedbackSubmission::Pictures FeedbackPanel::Pictures() const
{
    FeedbackSubmission::Pictures pictures;
    for (const Ref<PictureCell>& cell : _pictureCells) {
        if (cell->HasPicture()) {
            pictures.push_back(cell->Picture());
        }
    }
    return pictures;
}

}  // namespace Velmora
