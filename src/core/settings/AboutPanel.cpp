/*
 * Wires the buttons of the about page when it is created, and completes its version label when it
 * starts. Both legal pages hang on one configured base address.
 */
#include "core/settings/AboutPanel.h"

#include "core/consent/PersonalizePanel.h"
#include "core/update/UpdateManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "platform/storage/Settings.h"
#include "platform/system/Device.h"
#include "platform/system/UrlOpener.h"

namespace Velmora {

using namespace Platform;

VELMORA_COMPONENT(AboutPanel);

// Appends to the text the label already has, so it suits one call per label: a second would add
// the version again.
void AboutPanel::InitVersionText(Label& label)
{
    label.SetText(fmt::format("{} {}", label.Text(), Product::Version()));
}

void AboutPanel::OnCreate()
{
    OnClick("SafeArea/BtnsParent/PrivacyBtn", &AboutPanel::OnPrivacyClicked);
    OnClick("SafeArea/BtnsParent/TermBtn", &AboutPanel::OnTermClicked);
    OnClick("SafeArea/BtnsParent/Personalized", &AboutPanel::OnPersonalizeClicked);
    OnClick("SafeArea/BackBtn", &Dialog::Close);
    OnClick("SafeArea/UpdateBtn", &UpdateManager::OpenMarket);
}

void AboutPanel::OnStart()
{
    InitVersionText(Part<Label>("SafeArea/ContentText/Version"));
}

void AboutPanel::OnPrivacyClicked()
{
    // The two parts are joined as they stand, so `SiteUrl` has to end with its own slash.
    UrlOpener::Get().Open(Settings::Get().SiteUrl + "privacy.html");
}

void AboutPanel::OnTermClicked()
{
    UrlOpener::Get().Open(Settings::Get().SiteUrl + "useragreement.html");
}

void AboutPanel::OnPersonalizeClicked()
{
    OpenBeside(PersonalizePanel::PATH);
}

}  // namespace Velmora
