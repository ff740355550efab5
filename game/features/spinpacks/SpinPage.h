#pragma once
// The spin packs page on the home stack: one card per spin pack, in catalogue order. The free
// pack opens the lucky wheel; a paid pack counts rewarded videos toward its price (a bar
// "1/3", "2/3" for packs of several videos) and grants its rewards when the count is reached,
// with maxWatchAdInDay videos a day ("You are out of use" after).
//
// Template fields. SpinPage: those of Frame, Items (the cards). SpinItem: those of the item
// cells (imgIcon, txtName, btnSelect, ...), imgBackground, txtContainer, rewardsPanel,
// processPanel, goAmountEnable, txtAmountEnable, sprButtonWatchAd, sprButtonUnWatchAd,
// sprButtonSpin, notiGraphic. ProcessPanel: processType, processImg, processText.
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/views/RewardsPanel.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/shop/SpinDataBase.h"
#include "game/data/shop/SpinDataSave.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/pages/Panel.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class RewardsPanel;
class SpinPage;

enum class ProcessType { FillImage = 0, FillRect = 10 };
ZX_ENUM_NAMES(ProcessType, {"FillImage", ProcessType::FillImage}, {"FillRect", ProcessType::FillRect})

class ProcessPanel : public Panel {
public:
    void Initialize() override;
    void UpdateView(float current, float total, const std::string& description);
    using Panel::UpdateView;
    std::string Text() const;
    float Fill() const;

    ZX_COMPONENT_FIELDS(engine::Component, processType_, processImg_, processText_)

private:
    engine::Ref<engine::RectTransform> processRect_;
    engine::Vec2 processBounds_{};
    ProcessType processType_ = ProcessType::FillImage;
    engine::Ref<engine::Image> processImg_;
    engine::Ref<engine::Text> processText_;
};

class SpinItem : public ItemViewDefine<SpinDataBase, SpinDataSave> {
public:
    static constexpr std::string_view location = "SpinPage";

    using ItemViewDefine::Initialize;
    void Initialize(SpinPage* spinPage);
    void UpdateView() override;
    void ButtonSelect() override;
    void OnBuyComplete();
    void OnBuyFail();

    bool NotiShown() const { return notiGraphic_.Active(); }
    ProcessPanel* processPanel() const { return processPanel_.Get(); }
    engine::Text* txtAmountEnable() const { return txtAmountEnable_.Get(); }

    ZX_BADGE_FIELDS(ItemViewWidgets, imgBackground_, txtContainer_, rewardsPanel_, processPanel_, goAmountEnable_,
                    txtAmountEnable_, sprButtonWatchAd_, sprButtonUnWatchAd_, sprButtonSpin_, notiGraphic_)

private:
    void SetButton(const std::string& text, const std::string& sprite);

    engine::Ref<SpinPage> spinPage_;
    engine::Ref<engine::Image> imgBackground_;
    engine::Ref<engine::Text> txtContainer_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<ProcessPanel> processPanel_;
    engine::Ref<engine::SceneObject> goAmountEnable_;
    engine::Ref<engine::Text> txtAmountEnable_;
    std::string sprButtonWatchAd_;
    std::string sprButtonUnWatchAd_;
    std::string sprButtonSpin_;
    UNotiGraphic notiGraphic_;
};

class SpinPage : public Frame {
public:
    std::vector<SpinItem*> Items() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Frame::ZxVisitComponentFields(visit);
        visit("Items", items_);
    }

    ZX_FRAME_HOOKS(OnInitialize, OnShow)

private:
    std::vector<engine::Ref<SpinItem>> items_;
};

}  // namespace game
