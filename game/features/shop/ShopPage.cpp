/*
 * Fills the section panels from the shop table and scrolls the page to a section on request.
 * OnInitialize deals the entries out to the panels, which stay hidden until OnShow selects them.
 * OnSelectTab either scrolls at once or, until a first scroll has happened, schedules SetTarget
 * through a delayed call. TargetY computes the position and keeps it inside the content.
 */
#include "game/features/shop/ShopPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/features/FeatureKitA.h"
#include "game/features/livekit/RefList.h"
#include "game/features/shop/ShopPanel.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"

#include <algorithm>

namespace game {

using IDItem = EnumDefine::IDItem;

std::vector<ShopPanel*> ShopPage::Panels() const { return LiveOf(listShop_); }

ShopPanel* ShopPage::Panel(IDItem shopType) const {
    for (ShopPanel* panel : Panels())
        if (panel->ShopType() == shopType) return panel;
    return nullptr;
}

void ShopPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    const ShopsDataBase* shop = ShopTable();
    // Each panel is initialized even with no matching entry or no table; it then gets an empty
    // list. The pointers refer to the table's own entries, which must outlive the panels.
    for (ShopPanel* panel : Panels()) {
        std::vector<const ShopDataBase*> entries;
        if (shop != nullptr)
            for (const ShopDataBase& entry : shop->datastage)
                if (entry.ShopType() == panel->ShopType()) entries.push_back(&entry);
        panel->Initialize(entries);
    }
}

void ShopPage::OnRemove() {
    // Drops a first scroll that is still waiting.
    tweenPlay_.Kill();
    Frame::OnRemove();
}

void ShopPage::OnShow(FrameCallback onCompleted, bool instant) {
    const engine::Transform* parent = transform().parent();
    // True when the page is the last child of its parent, for example index 2 of 3. It is read
    // before Frame::OnShow runs, and SetTarget uses it later.
    isLast_ = parent != nullptr && transform().GetSiblingIndex() == static_cast<int>(parent->childCount()) - 1;
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::ShowBars();
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(false, std::nullopt);
    for (ShopPanel* panel : Panels()) panel->OnSelected(true);
}

void ShopPage::OnSelectTab(IDItem id) {
    if (isInit_) {
        SetTarget(id);
        return;
    }
    // A second request during the wait replaces the first, so only the latest section is scrolled
    // to and the delay starts anew.
    tweenPlay_.Kill();
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (tweens == nullptr) return;
    tweenPlay_ = tweens->DelayedCall(
        kFirstScrollDelay,
        [self = engine::Ref<ShopPage>(*this), id] {
            if (ShopPage* page = self.Get()) page->SetTarget(id);
        },
        true);
}

float ShopPage::TargetY(IDItem id) const {
    const engine::RectTransform* target = (id == IDItem::Coin ? coinShop_ : gemShop_).Get();
    const engine::RectTransform* content = content_.Get();
    const engine::RectTransform* view = rectView_.Get();
    if (target == nullptr || content == nullptr || view == nullptr) return 0.0f;
    // Half the height above the section's anchored position, with the sign turned. A section 400
    // high at y -1200 gives -200 + 1200 = 1000. If the content is 1800 high and the view 1000, the
    // limit is 800 and 800 is returned.
    const float y = -0.5f * target->rect().height - target->anchoredPosition().y;
    const float limit = content->rect().height - view->rect().height;
    // A content shorter than the view does not scroll at all.
    return std::max(0.0f, std::min(y, limit));
}

void ShopPage::SetTarget(IDItem id) {
    tweenPlay_.Kill();
    engine::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    // A page that is not the last sibling starts its scroll from the top; the last one continues
    // from where it stands.
    if (!isLast_) content->SetAnchoredPosition({0.0f, 0.0f});
    // Ends a scroll still running, so two tweens never move the content together.
    engine::DOKill(*content);
    engine::DOAnchorPosY(*content, TargetY(id), kScrollTime);
    // Set only once there was content to scroll; from then on OnSelectTab skips the delay.
    isInit_ = true;
}

}  // namespace game
