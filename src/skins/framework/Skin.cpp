/*
 * Finds the nodes named by a slot table, makes a part for each, and hands the parts the assets of
 * a record. Gathering happens in the soft set-up, but only the first time or after a hard reset;
 * until then `ChangeSkin` has no parts to dress. Parts of kept slots are held in a second map as
 * well, which a hard reset leaves alone and only destroying the skin empties.
 */
#include "skins/framework/Skin.h"

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "engine/scene/World.h"
#include "platform/base/Log.h"
#include "skins/catalogue/SlotSkinRes.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Script::Skin {

namespace {

/// Below its first step, a path may lead through nodes that this level has switched off.
Node* FindFromTop(std::string_view path)
{
    // For "/Lights/LightMain" the world is asked for "Lights", and that node for "/LightMain".
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    const std::string_view top = path.substr(0, path.find('/'));
    Node* root = World::Get().Find(top);
    return root ? root->Find(path.substr(top.size())) : nullptr;
}

}  // namespace

// The hard reset is what makes `InitSkin` gather again; otherwise the parts would stay on the old
// nodes. It also forgets the current record, so the same one can be applied to the new holder.
void Skin::SetSkinHolder(Node* holder)
{
    _skinHolderGo = holder;
    ResetSkin(true);
    InitSkin();
}

void Skin::ChangeSkin(const SkinRes& record)
{
    if (!record.CheckValidation() || _curSkinId == record.Id) {
        return;
    }
    const auto* assets = dynamic_cast<const SlotSkinRes*>(&record);
    // Compares addresses, not contents: an equal copy of the table would be refused.
    if (!assets || &assets->Slots() != &_slots) {
        Log::Error("type not fit");
        return;
    }
    _curSkinId = record.Id;
    for (const auto& [slot, part] : _mapECompToSkinComp) {
        part->ChangeSkin(record.Id, assets->GetLoadedRes(slot));
    }
}

// An empty path means that the slot has no node by design, and the part is told so, to keep it
// from reporting a missing holder.
std::unique_ptr<SkinComp> Skin::InnerCreateSkinComp(SkinSlot slot, Node* target)
{
    const SkinCompConfig& config = _slots.Configs[slot];
    std::unique_ptr<SkinComp> part = SkinComp::CreateSkinComp(target, config.ECompType);
    part->EnumType = _slots.Name;
    part->EnumVal = slot;
    part->IsExpectedNullHolder = config.HierarchyPath.empty();
    part->IsResCanBeNull = config.IsResCanBeNull;
    return part;
}

// After a soft reset the parts are still there, so setting up again gathers nothing.
void Skin::InnerInitSoftPart()
{
    if (std::exchange(_isNeedGatherComps, false)) {
        GatherSkinComp();
    }
}

// Runs before the hard part is reset, while the map still has the parts. Slots kept across loads
// are passed over, so their copies stay on show.
void Skin::InnerResetSoftPart()
{
    for (const auto& [slot, part] : _mapECompToSkinComp) {
        if (!_slots.Configs[slot].IsDontReset()) {
            part->ResetSkinComp();
        }
    }
}

void Skin::InnerResetHardPart()
{
    // Kept parts survive this through their second map. Since they remember their record, applying
    // it again can leave their copy in place.
    _mapECompToSkinComp.Clear();
    _isNeedGatherComps = true;
    _curSkinId.reset();
}

void Skin::GatherSkinComp()
{
    if (_slots.Configs.Count() == 0) {
        throw std::logic_error("init s_mapECompToHierarchyPath in child");
    }
    for (const auto& [slot, config] : _slots.Configs) {
        GatherSlot(slot);
    }
}

void Skin::GatherSlot(SkinSlot slot)
{
    const SkinCompConfig& config = _slots.Configs[slot];
    Node* target = FindTarget(config);
    // A path that leads nowhere costs just this slot; the others are still gathered. An empty path
    // goes on with a null target and still gets a part.
    if (!target && !config.HierarchyPath.empty()) {
        Log::Error("find go failed! go = {}, {} = {}", _skinHolderGo ? _skinHolderGo->Name() : "", slot.Name,
                   config.HierarchyPath);
        return;
    }
    if (!config.IsDontDestroyOnLoad) {
        _mapECompToSkinComp[slot] = InnerCreateSkinComp(slot, target);
        return;
    }

    KeepAcrossLoads(slot, target);
    // From the second gathering on, the first part is used again with the node it was made for,
    // whatever `target` is now.
    std::shared_ptr<SkinComp>& kept = _mapECompToIndestructibleComp[slot];
    if (!kept) {
        kept = InnerCreateSkinComp(slot, target);
    }
    _mapECompToSkinComp[slot] = kept;
}

Node* Skin::FindTarget(const SkinCompConfig& config) const
{
    const std::string_view path = config.HierarchyPath;
    if (path.empty()) {
        return nullptr;
    }
    // A relative path without a holder falls through to the search from the top.
    if (!path.starts_with('/') && _skinHolderGo) {
        return _skinHolderGo->Find(path);
    }
    return config.IsDontDestroyOnLoadHasSet ? Utils::ExtentionHelper::FindTfInIndestructibleRoot(path)
                                            : FindFromTop(path);
}

void Skin::KeepAcrossLoads(SkinSlot slot, Node* target)
{
    // This writes to the shared table, so the mark counts for later skins too, and `FindTarget`
    // then looks for a "/" path under the keep-alive root.
    SkinCompConfig& config = _slots.Configs[slot];
    if (std::exchange(config.IsDontDestroyOnLoadHasSet, true)) {
        return;
    }
    // A node that has a parent is moved only if the slot explicitly allows it.
    if (config.IsEnsureRootTransform || (target && !target->Parent())) {
        Utils::ExtentionHelper::SetRootIndestructible(target);
    } else {
        Log::Error("Ensure {} {} is root to set DontDestroy", _slots.Name, slot.Name);
    }
}

}  // namespace Velmora::Script::Skin
