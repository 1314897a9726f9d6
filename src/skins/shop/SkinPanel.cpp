/*
 * Opens the skin shop and moves between its tabs. OnCreate binds buttons and tables, and OnStart
 * supplies the records, chooses the first tab and starts loading the templates. A table is filled
 * only when its tab is shown, once the row, title and card templates have arrived. Switching runs
 * as a single routine that locks the cards until the new tab has faded in. Leaving a tab, by
 * switching or closing, clears its red dot.
 */
#include "skins/shop/SkinPanel.h"

#include "core/assets/AddressableUtils.h"
#include "core/scenes/HudUtils.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "hud/counters/GemHud.h"
#include "skins/SkinManager.h"
#include "skins/shop/RowCell.h"

#include <algorithm>

namespace Velmora {

namespace {

using Marl::UI::TableView;

constexpr float FadeTime = 0.2f;
constexpr float LineMoveTime = 0.1f;
constexpr float BackBtnRise = 2;

struct TabNames {
    std::string_view Btn;
    std::string_view Table;
    std::string_view CardTemplate;
    std::string_view ShowEvent;
};

// The node names have to match the prefab letter for letter, "ExhuastSkinCanvas" included.
constexpr PerSkinType<TabNames> Names{{{
    {"CarBtn", "CarSkinCanvas/TableView", CarSkinCell::PATH, "Skin_show_cars"},
    {"ExhaustBtn", "ExhuastSkinCanvas/TableView", ExhaustSkinCell::PATH, "Skin_show_exhaust"},
    {"ThemeBtn", "ThemeSkinCanvas/TableView", ThemeSkinCell::PATH, "Skin_show_theme"},
    {"GuardBtn", "GuardSkinCanvas/TableView", GuardSkinCell::PATH, "Skin_show_guard"},
}}};

CanvasGroup& GroupOf(const TableView& table)
{
    return table.GetNode().Require<CanvasGroup>();
}

// The page is switched on and off as a whole, while fades work on the table inside it.
Node& PageOf(const TableView& table)
{
    return *table.GetNode().Parent();
}

}  // namespace

VELMORA_COMPONENT(SkinPanel);

void SkinPanel::OnCreate()
{
    Node& safeArea = Part("SafeArea");
    OnClick("SafeArea/BackBtn", &SkinPanel::OnClose);
    _line = safeArea.Require("Line");
    for (const SkinType type : AllSkinTypes) {
        Tab& tab = _tabs[type];
        tab.Btn = safeArea.Require<Button>(Names[type].Btn);
        tab.Btn->Clicked.Connect(this, [this, type] { SwitchTo(type); });
        tab.Table = safeArea.Require<TableView>(Names[type].Table);
        // The filter is set here so that it is in place before OnStart hands over the records.
        tab.ShownDatas.ValidateFunc = &SkinManager::IsDataShown;
    }
}

void SkinPanel::OnStart()
{
    HudUtils::SetHudTop();
    Managers::Analytics().LogEvent(Names[SkinType::Car].ShowEvent);
    for (const SkinType type : AllSkinTypes) {
        _tabs[type].ShownDatas.SetRawAry(&Managers::Skin().AllData.GetSkinRawInfos(type), true);
    }
    InitBackBtnPos();
    InitSkinHud();
    // Has to follow InitSkinHud, which chooses the tab that InitRows makes visible and whose
    // template it waits for.
    StartRoutine(InitRows());
}

void SkinPanel::OnClose()
{
    UpdateNotifyOf(_skinType, false);
    Close();
}

/// Level with the counters, which show through above the shop.
void SkinPanel::InitBackBtnPos()
{
    // Without a gem counter there is nothing to line up with, and the button stays where the
    // prefab has it.
    if (!GemHud::Current()) {
        return;
    }
    GetPanel().SetNotchPos();
    // The counter lives in another part of the tree, so its position is converted to that of the
    // button's parent. Only the height is used: a counter at 600 puts the button at 602.
    const Vec3 counter = Utils::ConvertLocPosToLocPos(GemHud::Current()->GetNode().Require("Bg"), Part("SafeArea"));
    Node& back = Part("SafeArea/BackBtn");
    back.SetLocalPosition({back.LocalPosition().x, counter.y + BackBtnRise, 0});
}

/// The shop opens on the first tab that has something new.
void SkinPanel::InitSkinHud()
{
    const auto hasNews = [](SkinType type) { return Managers::Skin().IsNotifyOf(type); };
    for (const SkinType type : AllSkinTypes) {
        // The manager is given back the value just read, so this only brings the dots into line
        // with it.
        UpdateNotifyOf(type, hasNews(type));
    }
    const auto first = std::ranges::find_if(AllSkinTypes, hasNews);
    ChangeSkinType(first == AllSkinTypes.end() ? SkinType::Car : *first);
    // The line is put under the opening tab at once; only later switches slide it.
    _line->GetRect().SetAnchoredPosition(
        {_tabs[_skinType].Btn->GetNode().LocalPosition().x, _line->GetRect().AnchoredPosition().y});
}

Routine SkinPanel::InitRows()
{
    // The loads are all started before the first wait, so they run side by side and the other
    // tabs' cards are under way before they are opened.
    _cachSkinRow = AddressableUtils::AsyncLoadAs<Template>(GetNode(), RowCell::SKIN_PATH);
    _cacheSkinTitleRow = AddressableUtils::AsyncLoadAs<Template>(GetNode(), RowCell::TITLE_PATH);
    for (const SkinType type : AllSkinTypes) {
        _tabs[type].CardTemplate = AddressableUtils::AsyncLoadAs<Template>(GetNode(), Names[type].CardTemplate);
        // Hidden tables start transparent, because switching to one fades it in from there.
        GroupOf(GetTableView(type)).SetAlpha(type == _skinType ? 1 : 0);
    }
    co_await _tabs[_skinType].CardTemplate;
    FillOpenTable();
}

void SkinPanel::SwitchTo(SkinType type)
{
    Managers::Analytics().LogEvent(Names[type].ShowEvent);
    // A second tap during a switch ends the earlier routine, so the two cannot both change the
    // tab. The stopped one leaves the cards locked, and the new one unlocks them at its end.
    _tabSwitch.Stop();
    _tabSwitch = StartRoutine(UpdateEnableTableView(type));
}

Routine SkinPanel::UpdateEnableTableView(SkinType type)
{
    IsCellDisableClick = true;
    UpdateNotifyOf(_skinType, false);
    const TableView& left = GetTableView(_skinType);
    // The old tab is stopped and sent back to the top, so it opens there next time.
    left.GetScrollView().StopMovement();
    left.GetScrollView().ScrollToTop();
    GroupOf(left).SetBlocksTouches(false);
    // A quick second switch can find this table still fading in, and that tween would pull against
    // the fade-out.
    Tweens::Kill(GroupOf(left));
    Tweens::Fade(GroupOf(left), 0, FadeTime).Play();
    // ChangeSkinType deactivates the old page, so it has to wait until the fade-out is over.
    co_await Seconds(FadeTime);

    ChangeSkinType(type);
    Tweens::MoveAnchoredX(*_line, _tabs[type].Btn->GetNode().LocalPosition().x, LineMoveTime).Play();
    // Fills the table of _skinType, and so must come after ChangeSkinType.
    FillOpenTable();
    CanvasGroup& entered = GroupOf(GetTableView(type));
    Tweens::Fade(entered, 1, FadeTime).Play();
    co_await Seconds(FadeTime);

    // Touches and taps come back only now, about 0.4 seconds after the switch began.
    entered.SetBlocksTouches(true);
    IsCellDisableClick = false;
}

void SkinPanel::ChangeSkinType(SkinType type)
{
    _skinType = type;
    for (const SkinType each : AllSkinTypes) {
        // The open tab's own button is disabled, so a tap cannot switch to the tab that is already
        // up.
        _tabs[each].Btn->SetInteractable(each != type);
        PageOf(GetTableView(each)).SetActive(each == type);
    }
}

/// The first time that it is shown. A template that is still on its way is waited for.
void SkinPanel::FillOpenTable()
{
    const Tab& tab = _tabs[_skinType];
    // A table with rows is left as it is, and the waits are then skipped. If a wait gives false
    // the table stays empty, and the next visit to the tab tries again.
    if (tab.Table->Content().ChildCount() == 0 && _cachSkinRow.Wait() && _cacheSkinTitleRow.Wait() &&
        tab.CardTemplate.Wait()) {
        tab.Table->DataSource = this;
        tab.Table->ReloadData();
    }
}

void SkinPanel::UpdateNotifyOf(SkinType type, bool isNotify)
{
    // Where a button has no dot, the manager's flag is left unchanged as well.
    if (Node* dot = _tabs[type].Btn->GetNode().Find("RedNotify")) {
        dot->SetActive(isNotify);
        Managers::Skin().SetNotify(type, isNotify);
    }
}

}  // namespace Velmora
