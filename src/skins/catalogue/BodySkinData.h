// The palette of one car skin, handed out to the cars of a level in turn.
#pragma once

#include "Script/Utils/Materials/ColorSet.h"
#include "Script/Utils/Toolkit.h"

#include <optional>
#include <span>

namespace Velmora {

class BodySkinData {
public:
    using Paint = std::shared_ptr<Toolkit::MaterialCompEx>;

    /// A car model's children. The first is also the name of the material that takes the paint.
    static constexpr std::string_view C_Name_Body = "body";
    static constexpr std::string_view C_Name_Shadow_Only = "shadowOnly";

    explicit BodySkinData(int skinIndex) : SkinIndex(skinIndex) {}

    /// In the order of the colour bundle, which is read once a run.
    const std::vector<Paint>& BodyColorMats();

    /// The next in turn; empty for a skin without a palette.
    Paint GetBodyColor(std::optional<int> levelIndex);
    /// The next of the limited colours, or of all if the palette holds none of them. Empty if none is named.
    Paint GetLimitedBodyColor();
    /// The one set "body", with the next colour.
    Toolkit::ColorSetList GetCurColorSets(std::optional<int> levelIndex);
    void ResetColorIndex() { _colorIndex = 0; }

    const int SkinIndex;
    /// The models keep their own colours.
    bool NoBodyColors = false;
    /// The only colours on the levels of `LimitedColorLevelIndex`.
    std::vector<std::string> LimitedColorNames;
    std::vector<int> LimitedColorLevelIndex;

private:
    std::vector<Paint> ReadPalette() const;
    Paint NextOf(std::span<const Paint> palette);

    std::optional<std::vector<Paint>> _bodyColorMats;
    /// Shared by the limited and the full palette.
    std::size_t _colorIndex = 0;
};

}  // namespace Velmora
