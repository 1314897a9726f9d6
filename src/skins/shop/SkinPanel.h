// The skin shop: a tab of cards for each type of skin. Picking or buying one puts it on and closes the shop.
#pragma once

#include "Script/Utils/Ui/TableView.h"
#include "core/ui/panels/Dialog.h"
#include "engine/scene/Template.h"
#include "skins/catalogue/SkinData.h"
#include "skins/shop/SkinCell.h"

namespace Velmora {

/// Of every tab, from the top.
enum class SkinSection { Holiday, Level, Coin, Gem };
VELMORA_ENUM(SkinSection, Holiday, Level, Coin, Gem);

class SkinPanel final : public Dialog,
                        public Marl::UI::ITableViewDataSource,
                        public Script::Skin::IRecyclableScrollContainer {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/SkinPanel.prefab";

    int GetNumOfSections(Marl::UI::TableView& table) override;
    int GetNumOfCellsInSection(Marl::UI::TableView& table, int section) override;
    float GetHeightOfCell(Marl::UI::TableView& table, int section, int row) override;
    Marl::UI::TableViewCell& GetTableViewCell(Marl::UI::TableView& table, int section, int row) override;

    void OnClickCell(const SkinInfo& cellData) override;
    void NotifyCellsDisableClick() { IsCellDisableClick = true; }

    /// While tabs are being switched, or a skin is being put on.
    bool IsCellDisableClick = false;

private:
    struct Tab {
        Ref<Button> Btn;
        /// Its parent is the tab's page.
        Ref<Marl::UI::TableView> Table;
        AssetHandle<Template> CardTemplate;
        Script::Skin::ArrangedSkins ShownDatas = Script::Skin::ArrangedSkins();
    };

    // Opening, and the tabs.
    void OnCreate() override;
    void OnStart() override;
    void OnClose();
    void InitBackBtnPos();
    void InitSkinHud();
    Routine InitRows();
    void SwitchTo(SkinType type);
    Routine UpdateEnableTableView(SkinType type);
    void ChangeSkinType(SkinType type);
    void FillOpenTable();
    void UpdateNotifyOf(SkinType type, bool isNotify);

    // The table.
    Marl::UI::TableView& GetTableView(SkinType type) const { return *_tabs[type].Table; }
    SkinType TypeOf(const Marl::UI::TableView& table) const;
    std::vector<const SkinInfo*> GetSectionDatas(SkinType type, int section) const;
    int CalculatePading(SkinType type) const;
    Marl::UI::TableViewCell& GetTitleRow(Marl::UI::TableView& table, int section);
    Marl::UI::TableViewCell& GetCardRow(Marl::UI::TableView& table, int section, int row);
    void NotifyCellClicked();

    // Buying and wearing.
    void UseSkin(const SkinInfo& record);
    void BuySkin(const SkinInfo& record);
    static bool UnlockSkinByCoin(const SkinInfo& record);
    static bool UnlockSkinByGem(const SkinInfo& record);
    void AfterUnlockSkin(const SkinInfo& record);
    void ApplyNewSkin(const SkinInfo& record);

    SkinType _skinType = SkinType::Car;
    PerSkinType<Tab> _tabs;
    Ref<Node> _line;
    AssetHandle<Template> _cachSkinRow;
    AssetHandle<Template> _cacheSkinTitleRow;
    RoutineHandle _tabSwitch;
};

}  // namespace Velmora
