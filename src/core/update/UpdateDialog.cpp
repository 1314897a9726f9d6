#include "core/update/UpdateDialog.h"

#include "core/startup/Managers.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "core/update/UpdateManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/system/UrlOpener.h"

namespace Velmora {

VELMORA_COMPONENT(UpdateDialog);

void UpdateDialog::BindMessage(UpdateNotice notice)
{
    _msg = std::move(notice);
    Node& card = Part("SafeArea/Bg");
    card.Require<Label>("Title").SetText(_msg.Title);
    card.Require<Label>("Content").SetText(_msg.Message);

    constexpr std::array ButtonNames{"UpdateBtn", "CancelBtn", "SkipBtn"};
    for (std::size_t i = 0; i < ButtonNames.size(); ++i) {
        Node& button = card.Require(ButtonNames[i]);
        button.SetActive(i < _msg.Buttons.size());
        if (button.IsActive()) {
            button.Require<Label>("Text").SetText(_msg.Buttons[i].Title);
            button.Require<Button>().Clicked.Connect(this, [this, i] { HandleAction(_msg.Buttons[i]); });
        }
    }
    if (_msg.Buttons.size() == 2) {
        UpdateCancelBtnStyleAndLayout(card.Require("CancelBtn"), _msg.Buttons.back().Title);
    }
}

void UpdateDialog::UpdateCancelBtnStyleAndLayout(Node& cancelBtn, const std::string& title)
{
    ImageExtensions::SetAlpha(cancelBtn.Require<Image>(), 0);
    cancelBtn.Require("Text").SetActive(false);
    Label& link = cancelBtn.Require<Label>("Link");
    link.GetNode().SetActive(true);
    link.SetText(fmt::format("<u>{}</u>", title));
}

void UpdateDialog::HandleAction(const UpdateNotice::Choice& choice)
{
    if (choice.Action == "update") {
        OpenMarket();
    } else if (choice.Action == "openUrl") {
        Platform::UrlOpener::Get().Open(choice.Url);
    } else if (choice.Action == "skip" || choice.Action == "cancel") {
        if (choice.Action == "skip") {
            Managers::Updates().SetSkippedMssageId(_msg.Id);
        }
        _isAnswered = true;
        Close();
    }
}

void UpdateDialog::OpenMarket()
{
    UpdateManager::OpenMarket();
}

void UpdateDialog::OnDestroy()
{
    if (_isAnswered && DestroyCallback) {
        DestroyCallback();
    }
}

}  // namespace Velmora
