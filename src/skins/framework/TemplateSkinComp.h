// The skin part that keeps a copy of a template as the only child of its node.
#pragma once

#include "engine/scene/Template.h"
#include "skins/framework/SkinComp.h"

namespace Velmora::Script::Skin {

class TemplateSkinComp final : public SkinComp {
public:
    explicit TemplateSkinComp(Node* holder) : SkinComp(holder) {}

    /// Destroys the copy.
    void ResetSkinComp() override;

    /// For a skin that has none.
    std::shared_ptr<Template> DefaultSkinTemplate;
    /// Otherwise the copy that is replaced is only put aside.
    bool IsDestroyLastWhenChange = true;

private:
    std::optional<std::string_view> Misfit(const Asset& asset) const override;
    void Apply(const std::shared_ptr<Asset>& asset) override;
    void RemoveCopies();
};

}  // namespace Velmora::Script::Skin
