// A row of three cards in the shop's table.
#pragma once

#include "Script/Utils/Ui/TableView.h"
#include "engine/scene/Template.h"
#include "skins/shop/SkinCell.h"

#include <span>

namespace Velmora {

/// A row keeps the cards of the type it was first filled with, so each type is recycled by itself.
namespace SkinRowIdentifier {
inline constexpr std::string_view TitleId = "title";
inline constexpr PerSkinType<std::string_view> CellRowId{{"cRow", "eRow", "tRow", "gRow"}};
}  // namespace SkinRowIdentifier

class RowCell final : public Marl::UI::TableViewCell {
public:
    using Fill = std::function<void(Script::Skin::SkinCell&, const SkinInfo&)>;

    static constexpr int COLUMN = 3;
    static constexpr std::string_view SKIN_PATH = "Skin/Prefab/SkinRow.prefab";
    static constexpr std::string_view TITLE_PATH = "Skin/Prefab/Title.prefab";
    static constexpr PerSkinType<float> ROW_HEIGHT{{295, 277, 317, 315}};

    /// Shows its share of a section's records, and hides the cards left over. Row 0 is the section's title.
    void Init(const Template& card, std::span<const SkinInfo* const> records, int row, int gap, const Fill& fill);

private:
    void CreatCells(const Template& card, int gap);
};

}  // namespace Velmora
