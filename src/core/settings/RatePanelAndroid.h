// Asks for up to five stars. Five lead on to the store, and fewer to the feedback form.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class Toggle;

class RatePanelAndroid final : public Dialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/RatePanelAndroid.prefab";

private:
    static constexpr int StarsForTheStore = 5;

    void OnCreate() override;
    void OnStart() override;

    void InitStarBox();
    void CheckSelectStar(int index);
    void OnCloseClicked();
    void OnSubmitClicked();

    std::vector<Ref<Toggle>> _starBox;
    int _starCount = 0;
    Ref<Button> _submitBtn;
};

}  // namespace Velmora
