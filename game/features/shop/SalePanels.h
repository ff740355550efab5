#pragma once
// The two sale sections of the shop page. LocalSaleShopPanel shows the timed pack now on sale
// (hidden when none is, and as soon as it is bought); its info button opens the pack popup.
// ValueShopPanel browses the value packs one at a time with previous and next buttons, each
// shown only where there is a pack to go to; a pack whose condition no longer holds drops out
// for the life of the panel, and the panel hides when none is left.
//
// Template fields: those of ShopPanel, view (a LocalShopSaleView); ValueShopPanel also
// previousButton, nextButton.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/core/StructDefine.h"
#include "game/features/shop/LocalShopSaleView.h"
#include "game/features/shop/ShopPanel.h"
#include "game/framework/widgets/ButtonBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace game {

class ButtonBase;
class LocalShopDataBase;
class LocalShopSaleView;

class LocalSaleShopPanel : public ShopPanel {
public:
    void Initialize(const std::vector<const ShopDataBase*>& entries) override { (void)entries; }
    std::string_view location() const override { return "LocalSaleShopPanel"; }
    LocalShopSaleView* view() const { return view_.Get(); }
    void OnBuyPack(LocalShopSaleView* view);
    void OnShowInfoPack(LocalShopSaleView* view);

    ZX_COMPONENT_FIELDS(ShopPanel, view_)

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShow(PanelCallback onComplete) override;

private:
    void OnBought(const StructDefine::OnBuyLocalShopSale& event);
    // Fills the view with the pack on sale; false when there is none to show.
    bool ShowPack();

    engine::Ref<LocalShopSaleView> view_;
    bool listening_ = false;
};

class ValueShopPanel : public ShopPanel {
public:
    void Initialize(const std::vector<const ShopDataBase*>& entries) override;
    std::string_view location() const override { return "ValueShopPanel"; }
    bool IsEmpty() const { return datas_.empty(); }
    int currentIndex() const { return currentIndex_; }
    const std::vector<const LocalShopDataBase*>& datas() const { return datas_; }
    LocalShopSaleView* view() const { return view_.Get(); }
    ButtonBase* previousButton() const { return previousButton_.Get(); }
    ButtonBase* nextButton() const { return nextButton_.Get(); }
    void CheckToShow();
    void Previous();
    void Next();
    void OnBuyPack(LocalShopSaleView* view);

    ZX_COMPONENT_FIELDS(ShopPanel, view_, previousButton_, nextButton_)

protected:
    void Start() override;
    void OnShow(PanelCallback onComplete) override;

private:
    void UpdateDatas();
    void ShowPack(const LocalShopDataBase* pack);

    engine::Ref<LocalShopSaleView> view_;
    engine::Ref<ButtonBase> previousButton_;
    engine::Ref<ButtonBase> nextButton_;
    std::vector<const LocalShopDataBase*> datas_;
    int currentIndex_ = 0;
    bool wired_ = false;
};

}  // namespace game
