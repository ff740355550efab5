#pragma once
// The difficulty modes of the pre-battle page: one ModePlayItem per mode row (Easy, Medium,
// Hard), each locked while its mode is above the level's next mode to play. The level's next
// mode is selected whenever a level is shown; a tap on a locked mode shows "Mode Play Is
// Locking".
//
// Template fields: ModePlayPanel: contents (parent of the items), itemPrefab (template path).
// ModePlayItem: imgIcon, txtName, txtEnergy, goLock, goSelected, btnSelect.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "game/data/levels/ModePlayData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Panel.h"
#include "engine/ui/UiForward.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ModePlayPanel;
class PrebatlePage;

class ModePlayItem : public engine::Component {
public:
    void Initialize(ModePlayPanel* panel, const ModePlayData& data);
    // Locks the item when its mode is above curMode and wires its button accordingly.
    void UpdateView(int curMode);
    void ButtonLock();
    void ButtonSelect();
    void OnSelect(bool selected);

    const ModePlayData& DataBase() const { return dataBase_; }
    bool Locked() const { return locked_; }
    bool Selected() const;

    ZX_COMPONENT_FIELDS(engine::Component, imgIcon_, txtName_, txtEnergy_, goLock_, goSelected_, btnSelect_)

private:
    ModePlayData dataBase_;
    engine::Ref<ModePlayPanel> modePlayPanel_;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::Text> txtEnergy_;
    engine::Ref<engine::SceneObject> goLock_;
    engine::Ref<engine::SceneObject> goSelected_;
    engine::Ref<ButtonBase> btnSelect_;
    bool locked_ = false;
};

class ModePlayPanel : public Panel {
public:
    void SetPage(PrebatlePage* page) { prebatlePage_ = page; }
    void LoadItems();
    void UpdateView(int level);
    void OnSelectItem(ModePlayItem* item);
    void OnSelectItem(EnumDefine::IDGameMode mode);

    // The selected mode's row (none before the first selection).
    std::optional<ModePlayData> SelectedMode() const;
    std::vector<ModePlayItem*> listItem() const;

    ZX_COMPONENT_FIELDS(Panel, contents_, itemPrefab_)

private:
    engine::Ref<ModePlayItem> itemSelected_;
    std::vector<engine::Ref<ModePlayItem>> listItem_;
    engine::Ref<PrebatlePage> prebatlePage_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
};

}  // namespace game
