/*
 * Keeps an instance of the slot's template below the holder. A change takes the old children off
 * before the new copy is made, unless the same record is applied again and a copy is still there.
 */
#include "skins/framework/TemplateSkinComp.h"

#include "platform/base/Log.h"

namespace Velmora::Script::Skin {

void TemplateSkinComp::ResetSkinComp()
{
    if (SkinCompHolder && SkinCompHolder->ChildCount() > 0) {
        SkinCompHolder->Child(0).Destroy();
    }
}

std::optional<std::string_view> TemplateSkinComp::Misfit(const Asset& asset) const
{
    return dynamic_cast<const Template*>(&asset) ? std::nullopt : std::optional("Template");
}

void TemplateSkinComp::Apply(const std::shared_ptr<Asset>& asset)
{
    // Slots without a path, such as the theme's `Wall`, come here on each change and leave
    // quietly. For others, a null holder is reported.
    if (!SkinCompHolder) {
        if (!IsExpectedNullHolder) {
            Log::Error("res = {} SkinCompHolder = {} skin has been destroyed?", asset ? asset->Address() : "",
                       GetDebugStr());
        }
        return;
    }
    // Both conditions matter: if a reset has destroyed the copy, the same record must make it
    // anew.
    if (IsSameResChange() && SkinCompHolder->ChildCount() > 0) {
        return;
    }
    RemoveCopies();
    // With neither an asset nor a default the node stays empty, as the old copy is already gone.
    if (const auto source = asset ? std::static_pointer_cast<Template>(asset) : DefaultSkinTemplate) {
        source->Instantiate(SkinCompHolder.Get()).SetActive(true);
    }
}

/// They leave the holder at once, so that whoever looks there in this frame finds the new copy.
void TemplateSkinComp::RemoveCopies()
{
    for (Node* copy : SkinCompHolder->Children()) {
        copy->SetActive(false);
        copy->SetParent(nullptr);
        if (IsDestroyLastWhenChange) {
            copy->Destroy();
        }
    }
}

}  // namespace Velmora::Script::Skin
