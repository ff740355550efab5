/*
 * Spawns list cells for feature pages, fills their texts and images, and runs the rewarded-video
 * purchase with its failure dialog. Nothing here keeps state between calls: the functions work on
 * what the caller passes in, or on the data hub and popup layer looked up at each call. Absent
 * parts and an absent hub are tolerated quietly, while a failed spawn is logged.
 */
#include "game/features/FeatureKitA.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/dialogs/ConfirmPage.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace game::FeatureKitA {

// The component name serves only the log lines here; SpawnCell looks the component up afterwards
// and reports through NoComponent.
engine::SceneObject* SpawnObject(const engine::Component& owner, const std::string& prefab, engine::Transform* parent,
                                 std::string_view component) {
    if (parent == nullptr) {
        engine::Log::Error("[{}] {}: no parent for the {} cells", component, owner.gameObject().name(), component);
        return nullptr;
    }
    engine::SceneObject* object = Extention::CreateObject(prefab, parent);
    if (object == nullptr) {
        engine::Log::Error("[{}] {}: the cell template '{}' does not build", component, owner.gameObject().name(), prefab);
        return nullptr;
    }
    // A pooled copy may still carry the scale and inactive state of its last use, so both are set
    // every time.
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object->SetActive(true);
    return object;
}

void NoComponent(const engine::Component& owner, const std::string& prefab, std::string_view component) {
    engine::Log::Error("[{}] {}: the cell template '{}' has no {}", component, owner.gameObject().name(), prefab, component);
}

std::string Upper(std::string text) {
    // Going through unsigned char matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    // An empty name keeps the current sprite, whereas SetText does write an empty string.
    if (engine::Image* i = image.Get(); i != nullptr && !sprite.empty()) i->SetSprite(sprite);
}

ItemsDatastageSave* Save() {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    // Null also when the hub exists but its dataSave holds nothing.
    return hub != nullptr ? hub->dataSave.get() : nullptr;
}

const ItemsDatastageBase* Config() {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    return hub != nullptr ? &hub->dataBase : nullptr;
}

void BuyVideo(const PriceData& price, PriceData::Callback onWatched, PriceData::Callback onInterrupted,
              std::string_view title, std::string_view location) {
    // Buy runs the failure callback after its own "not ready" notice too; only an interrupted
    // video reaches onInterrupted.
    auto notReady = std::make_shared<bool>(false);
    price.Buy(std::move(onWatched),
              [notReady, onInterrupted = std::move(onInterrupted)] {
                  if (!*notReady && onInterrupted) onInterrupted();
              },
              [notReady] { *notReady = true; }, false, title, location, false);
}

void ShowVideoFailed(const std::string& title, const PriceData& price) {
    HUDPopup* popups = HUDPopup::Instance();
    ConfirmPage* dialog = popups != nullptr ? popups->Show<ConfirmPage>() : nullptr;
    if (dialog == nullptr) return;
    dialog->SetTitle(title)->SetContent(price.NotifyBuyFail())->SetButtonYes({}, "YES")->SetButtonNo(false, {}, "NO");
}

}  // namespace game::FeatureKitA
