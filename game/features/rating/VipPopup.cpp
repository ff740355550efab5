/*
 * Drives a two-panel page and its reward cells. Init finds the parts by child path, Start attaches
 * listeners to the buttons the references hold at that time, and the click and show methods toggle
 * objects. A held RewardItemVipUI calls SetItemInfor on its page, so the cells of one page share
 * one bubble and the latest call decides what it shows.
 */
#include "game/features/rating/VipPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/helpers/Network.h"

namespace game {
namespace {

// One unit of the page is 100 reference pixels, as for every picture of the game.
constexpr float kUiPixelsPerUnit = 100.0f;

// Null when the path has no child, so a page lacking a part leaves that reference empty and the
// methods using it skip it.
template <class T>
T* ComponentAt(const engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

engine::SceneObject* ObjectAt(const engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child != nullptr ? &child->gameObject() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- VipPopup

void VipPopup::Start() {
    Frame::Start();
    // Start does not call Init: a button reference filled after this point gets no listener from
    // here.
    if (ButtonAnimation* buy = btnBuy_.Get()) buy->AddListener(this, &VipPopup::OnBuyClick);
    if (ButtonAnimation* close = btnClose_.Get()) close->AddListener(this, &VipPopup::OnCloseClick);
    if (ButtonBase* claim = btnClaim_.Get()) claim->AddListener(this, &VipPopup::Claimclick);
}

void VipPopup::Init() {
    const engine::Transform& root = transform();
    // Each assignment in this method replaces what the reference held, even with null when the
    // path is not found.
    buyPopup_ = ObjectAt(root, kPathBuyPopup);
    btnBuy_ = ComponentAt<ButtonAnimation>(root, kPathBtnBuy);
    btnClose_ = ComponentAt<ButtonAnimation>(root, kPathBtnClose);
    txtOldPrice_ = ComponentAt<engine::Text>(root, kPathOldPrice);
    txtPrice_ = ComponentAt<engine::Text>(root, kPathPrice);
    dailyPopup_ = ObjectAt(root, kPathDailyPopup);
    btnClaim_ = ComponentAt<ButtonBase>(root, kPathBtnClaim);
    rewardDailyParent_ = root.Find(kPathDailyRewards);
    itemParent_ = root.Find(kPathItems);
    inforParent_ = root.Find(kPathInfor);
}

void VipPopup::ShowBuyPopup() {
    gameObject().SetActive(true);
    if (engine::SceneObject* buy = buyPopup_.Get()) buy->SetActive(true);
}

void VipPopup::OnCloseClick() { gameObject().SetActive(false); }

void VipPopup::Claimclick() {
    gameObject().SetActive(false);
    // The panel's own active flag is cleared too, so showing the page again does not by itself
    // bring the daily panel back.
    if (engine::SceneObject* daily = dailyPopup_.Get()) daily->SetActive(false);
}

void VipPopup::SetPrice() {
    // With a network the current price text is left in place.
    if (Network::IsInternetAvaiable()) return;
    if (engine::Text* price = txtPrice_.Get()) price->SetText("");
}

engine::Text* VipPopup::InforTextComponent() const {
    engine::Transform* bubble = inforParent_.Get();
    return bubble != nullptr ? bubble->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

std::string VipPopup::InforText() const {
    const engine::Text* text = InforTextComponent();
    return text != nullptr ? std::string(text->text()) : std::string();
}

void VipPopup::SetItemInfor(engine::Transform* item, const std::string& info, bool active) {
    engine::Transform* bubble = inforParent_.Get();
    if (bubble == nullptr) return;
    bubble->gameObject().SetActive(active);
    // Hiding stops here: text and position stay as they were, and item and info are not read.
    if (!active) return;
    if (engine::Text* text = InforTextComponent()) text->SetText(info);
    if (item != nullptr) {
        const engine::Vec3 at = item->position();
        // An item at y 250 puts the bubble at 350; x and z are the item's own.
        bubble->SetPosition({at.x, at.y + kUiPixelsPerUnit, at.z});
    }
}

// ---------------------------------------------------------------- RewardItemVipUI

void RewardItemVipUI::SetItem(const std::string& /*avatar*/, const std::string& value, const std::string& /*description*/,
                              VipPopup* /*popup*/, bool /*withSize*/) {
    if (!value.empty()) return;
    if (engine::Text* amount = txtValue_.Get()) amount->gameObject().SetActive(false);
    if (engine::Image* avatar = imagAvata_.Get()) {
        if (engine::RectTransform* rect = avatar->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void RewardItemVipUI::OnPointerDown(engine::PointerEventData& /*event*/) {
    if (desciption_.empty()) return;
    if (VipPopup* popup = vipPopup_.Get()) popup->SetItemInfor(&transform(), desciption_, true);
}

void RewardItemVipUI::OnPointerUp(engine::PointerEventData& /*event*/) {
    // Hides the bubble without checking the description; the empty text is ignored because active
    // is false.
    if (VipPopup* popup = vipPopup_.Get()) popup->SetItemInfor(&transform(), "", false);
}

}  // namespace game
