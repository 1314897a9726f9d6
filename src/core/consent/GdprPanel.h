// Asks whether ads may be personalised. It has no way out but an answer.
#pragma once

#include "core/consent/AdConsentDialog.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

class GdprPanel final : public AdConsentDialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/Permissions/GdprPanel.prefab";

private:
    enum class ContentType { Main, Expand };

    void OnCreate() override;
    void OnStart() override;

    void OnAcceptClicked() { Answer(true); }
    void OnSaveBtnClicked();
    void OnMoreBtnClicked() { ShowPage(ContentType::Expand); }
    void OnBackBtnClicked() { ShowPage(ContentType::Main); }
    void ShowPage(ContentType page);

    Ref<ScrollView> _scrollRect;
};

}  // namespace Velmora
