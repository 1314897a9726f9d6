/*
 * Switches one dialog between two pages and turns the player's choice into an answer for the base
 * class. The main page offers accept and more; the second has a toggle with save and back. Moving
 * between the pages stores nothing.
 */
#include "core/consent/GdprPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

VELMORA_COMPONENT(GdprPanel);

void GdprPanel::OnCreate()
{
    // Has to come before ShowPage below, which works through this reference.
    _scrollRect = Part<ScrollView>("SafeArea/Bg/Scroll View");
    OnClick("SafeArea/Bg/ContentButtons/AcceptBtn", &GdprPanel::OnAcceptClicked);
    OnClick("SafeArea/Bg/ContentButtons/MoreBtn", &GdprPanel::OnMoreBtnClicked);
    OnClick("SafeArea/Bg/MoreButtons/SaveBtn", &GdprPanel::OnSaveBtnClicked);
    OnClick("SafeArea/Bg/MoreButtons/BackBtn", &GdprPanel::OnBackBtnClicked);
    ShowPage(ContentType::Main);
}

void GdprPanel::OnStart()
{
    _scrollRect->Content().Require<Label>("Content").SetKey("GDPR-content",
                                                            {Managers::Localization().GetProductName()});
}

void GdprPanel::OnSaveBtnClicked()
{
    // Saving can mean either answer, depending on the toggle, while the accept button always means
    // yes.
    Answer(_scrollRect->Content().Require<Toggle>("MoreContent/Toggle").IsOn());
}

void GdprPanel::ShowPage(ContentType page)
{
    const bool isMain = page == ContentType::Main;
    Part("SafeArea/Bg/ContentButtons").SetActive(isMain);
    Part("SafeArea/Bg/MoreButtons").SetActive(!isMain);
    _scrollRect->Content().Require("Content").SetActive(isMain);
    _scrollRect->Content().Require("MoreContent").SetActive(!isMain);
    // Both pages share one scroll view, so without this the new page would open at the old one's
    // position.
    _scrollRect->ScrollToTop();
}

}  // namespace Velmora
