// Dresses a scene from a skin record: one part for each slot of a table whose node the scene has.
#pragma once

#include "skins/framework/Reusable.h"
#include "skins/framework/SkinComp.h"

#include <map>

namespace Velmora {
class SkinRes;
}

namespace Velmora::Script::Skin {

/// Initialising it gathers the parts. A soft reset takes their copies out of the scene, and a hard one drops the parts.
class Skin : public Reusable {
public:
    /// Slot paths without a leading "/" are found below `holder`. The table must outlive the skin.
    Skin(SkinSlotTable& slots, Node* holder) : _slots(slots), _skinHolderGo(holder) {}

    void InitSkin() { InitReusable(); }
    void ResetSkin(bool isHard) { ResetResettable(isHard); }
    /// Gathers the parts afresh.
    void SetSkinHolder(Node* holder);

    /// Does nothing for a record that is invalid, or that it wears already.
    void ChangeSkin(const SkinRes& record);
    std::optional<int> CurSkinId() const { return _curSkinId; }

protected:
    virtual std::unique_ptr<SkinComp> InnerCreateSkinComp(SkinSlot slot, Node* target);

private:
    void InnerInitSoftPart() override;
    void InnerResetSoftPart() override;
    void InnerResetHardPart() override;
    void InnerDestroyReusable() override { _mapECompToIndestructibleComp.clear(); }

    void GatherSkinComp();
    void GatherSlot(SkinSlot slot);
    Node* FindTarget(const SkinCompConfig& config) const;
    void KeepAcrossLoads(SkinSlot slot, Node* target);

    SkinSlotTable& _slots;
    Ref<Node> _skinHolderGo;
    Utils::OrderedMap<SkinSlot, std::shared_ptr<SkinComp>> _mapECompToSkinComp;
    /// These outlast a gathering, and so remember which record they show.
    std::map<SkinSlot, std::shared_ptr<SkinComp>> _mapECompToIndestructibleComp;
    std::optional<int> _curSkinId;
    bool _isNeedGatherComps = true;
};

}  // namespace Velmora::Script::Skin
