// Serves the feedback form with this game's player, settings, toasts and panels.
#pragma once

#include "core/feedback/FeedbackDataAccess.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

// Plays two parts on one node: it is a Dialog, and it is the FeedbackDataAccess that FeedbackPanel
// looks up there in OnStart. The panel's submission keeps a reference to it too, so it has to
// outlive an upload under way.
class FeedbackData final : public Dialog, public FeedbackDataAccess {
public:
    std::string GetUId() const override;
    std::string GetApiKey() const override;
    std::string GetPkgName() const override;
    std::string GetInstallVersion() const override;
    std::string GetNetworkType() const override;
    std::string GetValueProperties() const override;
    std::string GetStatusProperties() const override;
    std::string GetTimeProperties() const override;

    std::vector<std::string> GetOptions() const override;
    std::string GetDescribtion() const override;
    std::string GetInfo() const override;
    std::string GetEmail() const override;

    void ContentIncompletedWarning() override { ShowToast("Feedback-content"); }
    void EmailIncompletedWarning() override { ShowToast("Feedback-email"); }
    void ImageDeniedWarning() override { ShowToast("Feedback-ImageDenied"); }
    void ImageFailedWarning() override { ShowToast("Feedback-ImageFailed"); }

    void ShowLoading() override;
    // The form calls this when an upload ends, whether or not it succeeded, and before
    // ShowResultPanel.
    void DismissLoading() override { Panel::DestroyPanel(_loadingPanel.Get()); }
    void ShowResultPanel(bool isOk) override;
    // The form connects its handlers to the returned cell and counts it as one more slot, so each
    // call has to give a new cell.
    PictureCell& InstantiatePitcureCell(Node& parent) override;

private:
    void OnCreate() override;

    void ShowToast(std::string key) const;

    Ref<Node> _scrollContent;
    Ref<Node> _loadingPanel;
};

}  // namespace Velmora
