// What the feedback form needs of the game around it: what to send, and how to tell the player what happened.
#pragma once

#include <string>
#include <vector>

namespace Velmora {

class Node;
class PictureCell;

class FeedbackDataAccess {
public:
    /// Empty while it is not known.
    virtual std::string GetUId() const = 0;
    virtual std::string GetApiKey() const = 0;
    virtual std::string GetPkgName() const = 0;
    virtual std::string GetInstallVersion() const = 0;
    virtual std::string GetNetworkType() const = 0;
    virtual std::string GetValueProperties() const = 0;
    virtual std::string GetStatusProperties() const = 0;
    virtual std::string GetTimeProperties() const = 0;

    /// The texts of those that are ticked.
    virtual std::vector<std::string> GetOptions() const = 0;
    virtual std::string GetDescribtion() const = 0;
    virtual std::string GetInfo() const = 0;
    virtual std::string GetEmail() const = 0;

    virtual void ContentIncompletedWarning() = 0;
    virtual void EmailIncompletedWarning() = 0;
    virtual void ImageDeniedWarning() = 0;
    virtual void ImageFailedWarning() = 0;

    virtual void ShowLoading() = 0;
    virtual void DismissLoading() = 0;
    virtual void ShowResultPanel(bool isOk) = 0;
    virtual PictureCell& InstantiatePitcureCell(Node& parent) = 0;

protected:
    ~FeedbackDataAccess() = default;
};

}  // namespace Velmora
