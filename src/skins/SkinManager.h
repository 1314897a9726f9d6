// Keeps the catalogue, the one loaded skin of each type and the player's choices, and dresses the open level.
#pragma once

#include "core/services/ISkinService.h"
#include "core/startup/IGameManager.h"
#include "skins/ISkinnedLevel.h"
#include "skins/catalogue/AllSkinData.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ExhaustSkinData.h"
#include "skins/catalogue/FestivalEventData.h"
#include "skins/framework/SkinChanger.h"

namespace Velmora {

class Sound;

/// Unless it says otherwise, an operation throws `std::out_of_range` for a type that is not real.
class SkinManager final : public GameManager, public ISkinService, public IResettable {
public:
    using Festival = FestivalEventData::Event;

    void Startup() override;
    void ResetSkinMgr(bool isHard) override { ResetResettable(isHard); }
    /// Takes the theme out of the scene, and starts the cars' colours again.
    void ResetResettable(bool isHard) override;

    /// A level's controller names itself when it is created. Its node holds the theme's ground, road and gate.
    template <std::derived_from<ISkinnedLevel> Controller>
    void SetLevel(Controller& controller)
    {
        _level = controller;
    }

    // Choosing.

    /// Makes it the current skin, and puts it on the open level. An id that the catalogue lacks changes nothing.
    void ChangeSkin(SkinType skinType, int skinId);
    void ApplySkinChange(SkinType skinType);
    void ApplyThemeSkinChange();
    /// For `Theme`, or `End`, which has nothing to gather.
    void GatherSkins(SkinType type);

    int GetCurSkinId(SkinType skinType) const;
    /// These two only store the choice. The next level wears it.
    void SetCurSkinId(SkinType skinType, int skinId);
    void SetCurSkinIdBeforeReload(SkinType skinType, int skinId) { SetCurSkinId(skinType, skinId); }

    /// After a theme has been put on the scene.
    Signal<>& OnThemeSkinChanged() { return _themeChanger.OnSkinChanged; }
    /// For `Theme`, or `End`, which has none.
    Signal<>* GetEventOnSkinChanged(SkinType type);

    // Loading. The type's default stands in for a skin that is unknown, or whose bundle is missing.

    SkinRes& PreLoadUserDataSkinRes(SkinType skinType);
    SkinRes& PreLoadNextSkinRes(SkinType skinType, int skinId, bool isSetUserData);

    SkinRes* GetCurLoadedSkinRes(SkinType skinType) const { return _curSkinLoadedResAry[skinType]; }
    void SetCurLoadedSkinRes(SkinType skinType, SkinRes* record) { _curSkinLoadedResAry[skinType] = record; }

    template <class T>
    T* GetCurSpLoadedSkinRes(SkinType skinType) const
    {
        return dynamic_cast<T*>(GetCurLoadedSkinRes(skinType));
    }

    CarSkinData* GetCurLoadedCarSkinData() const { return GetCurSpLoadedSkinRes<CarSkinData>(SkinType::Car); }
    ExhaustSkinData* GetCurLoadedExhaustSkinData() const
    {
        return GetCurSpLoadedSkinRes<ExhaustSkinData>(SkinType::Exhaust);
    }

    // The catalogue. A look-up gives null for what it lacks.

    const Script::Skin::AllSkinData AllData;

    SkinInfo* GetSkinInfoById(SkinType skinType, int id) const;
    SkinInfo* GetSkinInfoByIndex(SkinType skinType, int index) const;

    template <class T>
    T* GetSpSkinDataById(SkinType type, int id) const
    {
        return dynamic_cast<T*>(GetSkinInfoById(type, id));
    }

    /// Whether the shop lists it.
    static bool IsDataShown(const SkinInfo& record);
    int GetSkinCount(SkinType type, bool isGetAllCount) const;
    int GetSkinShowCount(SkinType type) const { return GetSkinCount(type, false); }

    // Owning.

    void UnlockSkin(SkinType type, int id);
    void UnlockCarSkin(int id) { UnlockSkin(SkinType::Car, id); }
    void UnlockExhaustSkin(int id) { UnlockSkin(SkinType::Exhaust, id); }
    void UnlockThemeSkin(int id) { UnlockSkin(SkinType::Theme, id); }
    void UnlockGuardSkin(int id) { UnlockSkin(SkinType::Guard, id); }
    /// False for a type that is not real.
    static bool CheckUnlockSkinById(SkinType type, int id);

    /// On the very win that reaches a level skin, makes it the one that the next level wears, and returns true.
    bool UnlockSkinByLevel(const SkinInfo& skinData);
    bool UnlockCarSkinByLevel(const SkinInfo& skinData) { return UnlockSkinByLevel(skinData); }
    bool UnlockThemeSkinByLevel(const SkinInfo& skinData) { return UnlockSkinByLevel(skinData); }

    // Sounds.

    void PlayCurrentExhaustAudio() const { _exhaustAudio.Play(); }
    void PlayCurrentGuardAudio() const { _guardAudio.Play(); }

    // The red dots of the shop's tabs.

    /// A type that is not real stores nothing.
    void SetNotify(SkinType skinType, bool isNotify);
    bool IsNotifyOf(SkinType skinType) const;
    bool IsNotify() const;
    Signal<> OnNotifyChanged;

    // Festivals. Each question gives null for none.

    /// The one that the player has joined.
    const Festival* GetCurrentEvent() const;
    /// The one to offer in the open level.
    const Festival* GetFestivalEvent() const;
    /// The one whose end is to be announced. It is given once.
    const Festival* GetFestivalEndEvent();
    /// Takes off the skins of a festival that is over.
    void CheckFestivalSkin();
    bool IsShowFestivalEndPanel() const { return _isShowFestivalEndPanel; }
    void SetIsShowFestivalEndPanel(bool isShown) { _isShowFestivalEndPanel = isShown; }

private:
    /// The sound of the current exhaust or grandma.
    class CachedAudio {
    public:
        /// Keeps what it has when the bundle is the same.
        void Swap(const SkinSound& sound);
        void Play() const;

    private:
        std::string _abAudioName;
        std::shared_ptr<Sound> _clip;
    };

    ISkinnedLevel* Level() const { return dynamic_cast<ISkinnedLevel*>(_level.Get()); }
    SkinRes& WearableRecord(SkinType type, int id) const;
    void ForgetUnknownSkin(SkinType type);
    void ImmediatelyUnloadLastSkinResBeforeNext(SkinType type);
    void LoadSkinRes(SkinRes& next);

    Script::Skin::ThemeSkinChanger _themeChanger;
    PerSkinType<SkinRes*> _curSkinLoadedResAry;
    CachedAudio _exhaustAudio;
    CachedAudio _guardAudio;
    Ref<Component> _level;
    bool _isShowFestivalEndPanel = false;
};

}  // namespace Velmora
