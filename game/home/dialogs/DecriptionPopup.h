#pragma once
// Two small notices of the home pages: DecriptionPopup, an item's description with the player's
// stock of it, shown beside the item and hidden when a storage cell is released; NegativePopup,
// a floating "-5 energy" that rises one unit and returns to its pool.
//
//     HUDPopup::Instance()->Show<DecriptionPopup>()->ShowDecription(12, "Chest of the week")
//         ->SetPosition(cell.transform().position());
//     PoolExtensions::Spawn<NegativePopup>(NegativePopup::kTemplate, parent, true)->Init(reward)->Show();
//
// Template fields: DecriptionPopup: those of Frame, txtStock, txtDecription (texts).
// NegativePopup: txtInfo (text), timeDisappear (seconds, 5 by default).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/economy/RewardData.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"

#include <string>
#include <string_view>

namespace game {

class DecriptionPopup : public Frame {
public:
    // "Your Stock: {stock}" and the description.
    DecriptionPopup* ShowDecription(int stock, const std::string& content);
    // The popup's world position: `position` + (120, 0, 0).
    DecriptionPopup* SetPosition(engine::Vec3 position);

    engine::RectTransform* myRect() const { return myRect_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, txtStock_, txtDecription_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    engine::Ref<engine::RectTransform> myRect_;
    engine::Ref<engine::Text> txtStock_;
    engine::Ref<engine::Text> txtDecription_;
};

class NegativePopup : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Home/NegativePopup";
    static constexpr std::string_view kText =
        "<color=\"red\">-5</color> <sprite=\"icon_energy\" name=\"icon_energy\">";

    // Keeps the reward (not shown) and writes the minus-five energy text, whatever the reward.
    NegativePopup* Init(const RewardData& data);
    // Rises one unit in TimeDisappear seconds, then goes back to its pool.
    void Show();

    float TimeDisappear() const { return timeDisappear_; }
    const RewardData& data() const { return data_; }

    ZX_COMPONENT_FIELDS(engine::Component, txtInfo_, timeDisappear_)

private:
    engine::Ref<engine::Text> txtInfo_;
    float timeDisappear_ = 5.0f;
    RewardData data_;
};

}  // namespace game
