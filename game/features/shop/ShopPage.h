#pragma once
// The shop page of the home stack: every section one under the other in one scroll view
// (coins, gems, energy, the boosters, the timed sale pack and the value packs). The coin and
// gem counters of the top bar open it scrolled to their section: the first time the page is
// laid out it waits half a second, later openings scroll at once, and the scroll never goes
// past the end of the content.
//
//     if (ShopPage* shop = home->Show<ShopPage>()) shop->OnSelectTab(IDItem::Gem);
//
// Template fields: those of Frame, listShop (the section panels), rectView (the visible
// rectangle), content (the scrolled rectangle), coinShop, gemShop (the coin and gem sections
// inside content).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/EnumDefine.h"
#include "game/features/shop/ShopPanel.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ShopPanel;

class ShopPage : public Frame {
public:
    static constexpr float kFirstScrollDelay = 0.5f;
    static constexpr float kScrollTime = 0.5f;

    // Scrolls to the coin section for Coin, to the gem section for any other id.
    void OnSelectTab(EnumDefine::IDItem id);
    void OnSelectTab(TagBase<EnumDefine::IDItem>* tag) { (void)tag; }
    void SetTarget(EnumDefine::IDItem id);
    // Where SetTarget scrolls the content to (its anchored y) for the id.
    float TargetY(EnumDefine::IDItem id) const;

    std::vector<ShopPanel*> Panels() const;
    ShopPanel* Panel(EnumDefine::IDItem shopType) const;
    engine::RectTransform* content() const { return content_.Get(); }
    engine::RectTransform* rectView() const { return rectView_.Get(); }
    bool isInit() const { return isInit_; }

    ZX_COMPONENT_FIELDS(Frame, listShop_, rectView_, content_, coinShop_, gemShop_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnRemove)

private:
    std::vector<engine::Ref<ShopPanel>> listShop_;
    engine::Ref<engine::RectTransform> rectView_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::RectTransform> coinShop_;
    engine::Ref<engine::RectTransform> gemShop_;
    bool isInit_ = false;
    engine::Tween tweenPlay_;
    bool isLast_ = false;
};

}  // namespace game
