// The feedback service: signed reports, and the store of their pictures.
#pragma once

#include "server/Listener.h"
#include "server/StateFolder.h"

#include <set>

namespace Velmora::Server {

/// What the game signs its requests with.
struct FeedbackSecrets {
    std::string Key;
    std::string Salt;
};

class FeedbackService {
public:
    /// Adds its routes to the listener.
    FeedbackService(Listener& listener, StateFolder folder, FeedbackSecrets secrets);

    std::string ReportUrl() const;
    std::string FilesUrl() const;

private:
    Json IssueToken(const Request& request);
    Json LookUpPicture(const Request& request) const;
    Json StorePicture(const Request& request) const;
    Json DescribePicture(const std::string& md5) const;
    Json StoreReport(const Request& request) const;

    std::string _origin;
    StateFolder _folder;
    /// Each is named by its MD5 digest.
    StateFolder _pictures;
    FeedbackSecrets _secrets;
    /// They expire when the server stops.
    std::set<std::string> _uploadTokens;
};

}  // namespace Velmora::Server
