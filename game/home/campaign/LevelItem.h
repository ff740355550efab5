#pragma once
// One level button of the campaign map: its number, a lock while the level is out of reach
// (round, lock and the dots leading to it greyed), the stars won on it, and a larger boss
// style on every sixth level. A tap goes to the map's OnSelectItem.
//
// Template fields: buttonSelect, Level (0-based index), txtLevel, goLock, Boss, Dots, imgRound,
// imgLock, bossRound, imgStars, starNormal, borderStarBoss, starBoss.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"

#include <string>
#include <vector>

namespace game {

class ButtonBase;
class CampaignPage;

class LevelItem : public engine::Component {
public:
    // A boss closes every fifth level: the levels shown 5, 10, 15, ... wear the boss style.
    static constexpr int kBossEvery = 5;
    static constexpr bool IsBossLevel(int level) { return (level + 1) % kBossEvery == 0; }
    // Lit stars of a level: all slots once complete, else one per mode cleared.
    static constexpr int LitStars(bool isComplete, int curMode, int slots) {
        return isComplete ? slots : (curMode < slots ? curMode : slots);
    }

    // Kept with the map's authoring; no code reads it.
    static constexpr bool turnOnColorBossUnActive = true;

    void Initialize(CampaignPage* page, int levelUnlock);
    void SelectLevel();

    int Level() const { return Level_; }
    bool Locked() const { return locked_; }
    int StarsLit() const { return starsLit_; }
    bool Boss() const { return IsBossLevel(Level_); }
    engine::SceneObject* goLock() const { return goLock_.Get(); }
    void SetGoLock(engine::SceneObject* lock) { goLock_ = lock; }

    ZX_COMPONENT_FIELDS(engine::Component, buttonSelect_, Level_, txtLevel_, goLock_, Boss_, Dots_, imgRound_, imgLock_,
                        bossRound_, imgStars_, starNormal_, borderStarBoss_, starBoss_)

private:
    engine::Ref<ButtonBase> buttonSelect_;
    engine::Ref<CampaignPage> selectLevelPage_;
    int Level_ = 0;
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<engine::SceneObject> goLock_;
    engine::Ref<engine::SceneObject> Boss_;
    std::vector<engine::Ref<engine::Image>> Dots_;
    engine::Ref<engine::Image> imgRound_;
    engine::Ref<engine::Image> imgLock_;
    std::string bossRound_;
    std::vector<engine::Ref<engine::Image>> imgStars_;
    std::string starNormal_;
    std::string borderStarBoss_;
    std::string starBoss_;
    bool locked_ = false;
    int starsLit_ = 0;
};

}  // namespace game
