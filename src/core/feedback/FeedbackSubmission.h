// The exchange with the feedback service: first the pictures go to its file store, then the signed report.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "core/feedback/Attachment.h"
#include "core/feedback/FeedbackDataAccess.h"
#include "engine/scene/Routine.h"

namespace Velmora {

/// The service is not the game's own server, so these requests carry nothing of the player's account.
class FeedbackSubmission {
public:
    using Pictures = std::vector<std::shared_ptr<Attachment>>;

    explicit FeedbackSubmission(const FeedbackDataAccess& data) : _data(data) {}

    /// May be tried again, and then goes on with the token it has and the pictures that are still missing.
    Routine IEUploadData(Pictures pictures);
    bool HasSucceeded() const { return _hasSucceeded; }

private:
    // The store's answers to the question whether it has a picture. Any other means yes.
    static constexpr int RetFileUnknown = 41104;
    static constexpr int RetTokenExpired = 10217;
    /// One more with a fresh token, and no more.
    static constexpr int MaxAttempts = 2;

    Routine IEGetToken();
    /// Stops at the first picture that does not get through, and drops the token if that was why.
    Routine IEUploadImage(Pictures pictures);
    Json Report(const Pictures& pictures) const;

    const FeedbackDataAccess& _data;
    std::string _imageUploadToken;
    bool _hasSucceeded = false;
};

}  // namespace Velmora
