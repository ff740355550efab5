#pragma once
// The rating prompt: a row of five stars. Touching a star lights it and the stars before it;
// tapping one records that the player has rated (PlayerInfo.voteRate), thanks the player and
// closes the prompt, and the fifth star also opens the game's page in the app store
// (StoreLink). The back key closes the prompt without a vote, so it is offered again.
//
// The home page offers it on the popup stack after a chest other than the first was opened
// during this visit, until the player has rated.
//
// Template fields: RatePopup: those of Frame, lstBtnStart (the star buttons, left to right),
// txtMaybeLate (the later button). ButtonRate: those of ButtonBase; imgIcon is the lit star.
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// One star: its finger-over and click actions are set by Init and replaced by the next Init, so
// a star keeps exactly one click action however often the prompt is shown. A finger touching
// the star counts as entering it; the finger leaving it (after its click, or released
// elsewhere) as exiting.
class ButtonRate : public ButtonBase {
public:
    void Init(int id, std::function<void(int)> actionMouseOver, std::function<void()> actionClick);
    void SetActiveIcon(bool active);
    int ID() const { return id_; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        ButtonBase::ZxVisitComponentFields(visit);
    }

protected:
    virtual void OnPointerEnter();
    virtual void OnPointerExit();

private:
    int id_ = 0;
    std::function<void(int)> actionMouseOver_;
    std::optional<ListenerToken> click_;
};

class RatePopup : public Frame {
public:
    static constexpr std::string_view kThanks = "Thanks for Supporting";
    // The star that opens the store page (the fifth).
    static constexpr int kStoreStar = 4;

    void OnOverMouse(int id);
    void OnClick();
    void ButtonClose();

    int IdSelect() const { return idSelect_; }
    ButtonRate* Star(std::size_t index) const { return index < lstBtnStart_.size() ? lstBtnStart_[index].Get() : nullptr; }
    std::size_t StarCount() const { return lstBtnStart_.size(); }

    ZX_COMPONENT_FIELDS(Frame, lstBtnStart_, txtMaybeLate_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)

private:
    std::vector<engine::Ref<ButtonRate>> lstBtnStart_;
    engine::Ref<ButtonBase> txtMaybeLate_;
    int idSelect_ = -1;
};

}  // namespace game
