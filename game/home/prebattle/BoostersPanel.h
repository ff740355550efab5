#pragma once
// The booster picker of the entry pages: one ItemBooster per booster of the catalogue, built
// once per page. At most one booster of each BoosterType is picked at a time; a second tap
// unpicks; a booster the player has none of picks nothing and offers more. Every redraw (each
// level shown, each change of the booster's amount) drops the picks; they are read once, at
// play, in picker order.
//
// Template fields: BoostersPanel: contents (parent of the items), itemPrefab (template path).
// ItemBooster: imgIcon, txtName, txtPrice, btnSelect, goSelected, sprSelect, sprUnSelect, sprBuy.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Panel.h"
#include "engine/ui/UiForward.h"

#include <string>
#include <vector>

namespace game {

class BoosterDataBase;
class BoostersPanel;

class ItemBooster : public engine::Component {
public:
    void Initialize(BoostersPanel* panel, const BoosterDataBase& data);
    void UpdateView();
    void ButtonSelect();
    void OnSelect(bool select);
    void OnItemChange(const StructDefine::ItemChange& change);
    void OnRemove();

    EnumDefine::IDItem boosterId() const { return id_; }
    EnumDefine::BoosterType boosterType() const { return boosterType_; }
    bool IsSelect() const { return isSelect_; }
    int Owned() const;

    ZX_COMPONENT_FIELDS(engine::Component, imgIcon_, txtName_, txtPrice_, btnSelect_, goSelected_, sprSelect_, sprUnSelect_,
                        sprBuy_)

private:
    engine::Ref<BoostersPanel> boostersPanel_;
    EnumDefine::IDItem id_ = EnumDefine::IDItem::None;
    EnumDefine::BoosterType boosterType_ = EnumDefine::BoosterType::None;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::Text> txtPrice_;
    engine::Ref<ButtonBase> btnSelect_;
    engine::Ref<engine::SceneObject> goSelected_;
    std::string sprSelect_;
    std::string sprUnSelect_;
    std::string sprBuy_;
    bool isSelect_ = false;
};

class BoostersPanel : public Panel {
public:
    void Initialize() override { GenererRewards(); }
    void GenererRewards();
    void UpdateView() override;
    void OnRemove() override;
    void OnSelectItem(ItemBooster* item);
    // The ids of the picked boosters, in picker order.
    std::vector<EnumDefine::IDItem> GetIDBooster() const;
    std::vector<ItemBooster*> listItem() const;

    ZX_COMPONENT_FIELDS(Panel, contents_, itemPrefab_)

private:
    std::vector<engine::Ref<ItemBooster>> listItem_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
    bool built_ = false;
};

}  // namespace game
