// The form with which the player tells us about a problem.
#pragma once

#include "core/feedback/FeedbackSubmission.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

/// It needs a `FeedbackDataAccess` on the same node.
class FeedbackPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Feedback/Prefab/FeedbackPanel.prefab";

    static constexpr std::size_t MAX_PICTURE = 3;
    static constexpr int DESCRIBETION_MAX_LENGTH = 990;
    static constexpr int EMAILE_MAX_LENGTH = 100;

private:
    void OnCreate() override;
    void OnStart() override;

    void ClearOptions();
    /// Tells the player what is missing.
    bool CanSubmit();
    void OnClickSubmitBtn();
    Routine Submit();

    /// Keeps one empty slot for as long as there is room for it.
    void OfferEmptyCell();
    void CreateCell();
    void OnPictureAddFailedEvent(bool isDenied);
    void OnPictureDeletEvent(PictureCell& cell);
    FeedbackSubmission::Pictures Pictures() const;

    FeedbackDataAccess* _dataAccesser = nullptr;
    std::optional<FeedbackSubmission> _submission;
    Ref<Node> _scrollContent;
    std::vector<Ref<PictureCell>> _pictureCells;
};

}  // namespace Velmora
