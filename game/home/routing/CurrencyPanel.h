#pragma once
// The top bar's currency counters. Each counter shows the owned amount of one currency
// ("1,500" coins, "37/100" energy) and follows every change of it; a tap routes to where more
// of it is found (UIHomeManager::OnDirection).
//
// Template fields: CurrencyPanel: listItem (counters). UICurrencyItem: idCurrency, txtAmount,
// imgIcon, btnSelect.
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

class UICurrencyItem : public engine::Component {
public:
    // What a counter reads for an owned amount.
    static std::string AmountText(EnumDefine::IDItem id, int amount);

    void OnInitialize();
    void UpdateView();
    void ChangeCurrency(const StructDefine::ItemChange& change);
    void ButtonSelect();
    void OnRemove();

    EnumDefine::IDItem idCurrency() const { return idCurrency_; }

    ZX_COMPONENT_FIELDS(engine::Component, idCurrency_, txtAmount_, imgIcon_, btnSelect_)

private:
    EnumDefine::IDItem idCurrency_ = EnumDefine::IDItem::Coin;
    engine::Ref<engine::Text> txtAmount_;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<ButtonBase> btnSelect_;
};

class CurrencyPanel : public Panel {
public:
    void Initialize() override;
    void OnRemove() override;

    ZX_COMPONENT_FIELDS(Panel, listItem_)

private:
    std::vector<engine::Ref<UICurrencyItem>> listItem_;
};

}  // namespace game
