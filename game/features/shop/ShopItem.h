#pragma once
// The cell of one shop entry: its icon, its name (the display name with the amount of its
// first reward), the amount, the price and, for an entry paid with a rewarded video, the uses
// left ("RemainTime: 5", with a red dot) or the refill countdown ("RESET IN 00: 59: 58").
//
// A tap pays the price and grants the entry's rewards. A video entry gives five uses, then
// waits out its own countdown for five more; a tap meanwhile tells the time left ("TIME RESET
// 00: 59: 58"). Energy entries can be bought ten times a day each ("Cannot buy more than 10.");
// every purchase, wherever it is made, counts towards the day's counts, tells the shop badge
// (channel 2) and sends the energy and free-gem quest steps.
//
// ShopItemPopup is the cell of the shop popup; HotDealShopItem shows the full price struck
// through, the discounted price on its button and the discount badge ("-50"), and charges the
// discounted price. A popup cell whose entry has a discount does the same.
//
// Template fields: those of the reset-countdown cells (imgIcon, txtName, txtAmount, btnSelect, ...,
// txtPrice, txtTimeReset, notiGraphic: the red dot); HotDealShopItem and ShopItemPopup also
// txtHot (the badge text), goHot (the badge) and txtPriceDiscount.
#include "game/data/shop/ShopDataBase.h"
#include "game/data/shop/ShopDataSave.h"
#include "game/features/livekit/ResetCountdownCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace game {

class ShopItem : public ResetCountdownCell<ShopDataBase, ShopDataSave> {
public:
    // The badge channel every purchase tells.
    static constexpr int kChannel = 2;
    // Video uses per refill, and energy purchases per entry and day.
    static constexpr int kVideoUses = 5;
    static constexpr int kEnergyBuysPerDay = 10;
    static constexpr std::string_view kLimitNotice = "Cannot buy more than 10.";
    static constexpr std::string_view kPayLocation = "shoppage";

    using ItemViewDefine::Initialize;
    // Stores the analytics location of the claims and wires the select button (once).
    void Initialize(std::string_view location);
    void UpdateView() override;
    void ButtonSelect() override;
    virtual void BuyComplete();
    void BuyFail();
    // The uses are refilled: five more, then the view.
    void OnComplete();

    const std::string& location() const { return location_; }
    // The text on the select button.
    std::string ButtonText() const;
    // Whether a purchase pays the discounted price.
    virtual bool ChargesDiscount() const { return false; }

protected:
    // Icon, name, amount and price.
    virtual void ShowFace();
    // The hot-deal look: the full price in txtPrice, the discounted one in `discounted` and on
    // the button, the badge "-{discount x 100}"; without a discount only the price, on the button.
    void ShowDiscount(engine::Text* hot, engine::SceneObject* hotBadge, engine::Text* discounted);
    void SetButtonText(const std::string& text);

private:
    std::string location_;
    bool wired_ = false;
};

// A cell with the discount look: the badge, its text and the discounted price.
class DiscountShopItem : public ShopItem {
public:
    engine::Text* txtHot() const { return txtHot_.Get(); }
    engine::Text* txtPriceDiscount() const { return txtPriceDiscount_.Get(); }

    ZX_COMPONENT_FIELDS(ShopItem, txtHot_, goHot_, txtPriceDiscount_)

protected:
    void ShowDiscount() { ShopItem::ShowDiscount(txtHot_.Get(), goHot_.Get(), txtPriceDiscount_.Get()); }

private:
    engine::Ref<engine::Text> txtHot_;
    engine::Ref<engine::SceneObject> goHot_;
    engine::Ref<engine::Text> txtPriceDiscount_;
};

// The cell of a discounted entry (the hot deals): its name in upper case, charged at the discount.
class HotDealShopItem : public DiscountShopItem {
public:
    bool ChargesDiscount() const override { return true; }

protected:
    void ShowFace() override;
};

// The cell of the shop popup: a plain cell, or the hot-deal look for an entry with a discount.
class ShopItemPopup : public DiscountShopItem {
public:
    bool ChargesDiscount() const override;

protected:
    void ShowFace() override;
};

}  // namespace game
