/*
 * Gathers the contents of a feedback report and shows what comes of sending it. The ticked
 * options, description and email are read from the form at the time of the call, the rest from the
 * managers, settings and product. The loading, result and picture-cell methods wait for their
 * prefab, so it is there when they return.
 */
#include "core/feedback/FeedbackData.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/assets/AddressableUtils.h"
#include "core/feedback/FeedbackPanel.h"
#include "core/feedback/PictureCell.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Toast.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "platform/storage/Settings.h"
#include "platform/system/Device.h"

namespace Velmora {

VELMORA_COMPONENT(FeedbackData);

void FeedbackData::OnCreate()
{
    // Found before FeedbackPanel joins the node, because the getters that read the form depend on
    // it.
    _scrollContent = Part<ScrollView>("SafeArea/Bg/Scroll View").Content();
    GetNode().GetOrAdd<FeedbackPanel>();
}

std::string FeedbackData::GetUId() const
{
    // The analytics instance id stands for the user.
    return Managers::Firebase().AnalyticsInstanceId();
}

std::string FeedbackData::GetApiKey() const
{
    return Platform::Settings::Get().FeedbackKey;
}

std::string FeedbackData::GetPkgName() const
{
    return std::string(Platform::Product::Identifier);
}

std::string FeedbackData::GetInstallVersion() const
{
    // Empty when no install version is stored.
    return Managers::UserData().InstallVersion().value_or("");
}

std::string FeedbackData::GetNetworkType() const
{
    return std::string(NetworkManager::GetNetWorkType());
}

std::string FeedbackData::GetValueProperties() const
{
    return Managers::UserData().GetValueProperties();
}

std::string FeedbackData::GetStatusProperties() const
{
    return Managers::UserData().GetStatusProperties();
}

std::string FeedbackData::GetTimeProperties() const
{
    return Managers::UserData().GetTimeProperties();
}

std::vector<std::string> FeedbackData::GetOptions() const
{
    std::vector<std::string> ticked;
    // Each child of this node is asked for a Toggle, so nothing but options belongs under it.
    for (Node* option : _scrollContent->Require("Options").Children()) {
        if (option->Require<Toggle>().IsOn()) {
            // Sibling indexes start at 0 and the text keys at 1, so the first option reads
            // "Feedback-option1". The children's order must therefore match the numbering of the
            // keys. The English text is used whatever language the player sees.
            ticked.push_back(
                TextUtils::GetEnglishValueOf(fmt::format("Feedback-option{}", option->SiblingIndex() + 1)));
        }
    }
    return ticked;
}

std::string FeedbackData::GetDescribtion() const
{
    // The text goes out as typed; nothing is trimmed or checked here.
    return _scrollContent->Require<TextField>("DescribeField").Text();
}

std::string FeedbackData::GetInfo() const
{
    return Managers::UserData().GetFeedbackExtraInfo();
}

std::string FeedbackData::GetEmail() const
{
    return _scrollContent->Require<TextField>("EmailField").Text();
}

void FeedbackData::ShowToast(std::string key) const
{
    // Placed under the parent, so the toast is not tied to this panel's own node.
    Toast::Show(std::move(key), GetNode().Parent());
}

void FeedbackData::ShowLoading()
{
    // The panel is kept in a member so that it can still be reached after this call.
    _loadingPanel = Utils::ShowNetworkLoading().Wait();
}

void FeedbackData::ShowResultPanel(bool isOk)
{
    OpenBeside(isOk ? "Feedback/Prefab/FeedbackSuccessPanel.prefab" : "Feedback/Prefab/FeedbackFailPanel.prefab")
        .Wait();
}

PictureCell& FeedbackData::InstantiatePitcureCell(Node& parent)
{
    const InstanceHandle load = AddressableUtils::AsyncLoadAsSceneObject(PictureCell::PATH, &parent);
    const Ref<Node> cell = load.Wait();
    // A failed load leaves the Ref empty. Throwing here with the load's own error lets the method
    // return a reference, never null. The cell belongs to the scene under `parent`, so the
    // reference is good only while that node lives.
    if (!cell) {
        throw ContentError(load.Error());
    }
    return cell->Require<PictureCell>();
}

}  // namespace Velmora
