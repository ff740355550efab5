// Item and reward cells: icon, rank letter and colour, border, short amount and markers, read
// from the real catalogue and the owned records.
#include "ViewsFixture.h"

#include <fmt/format.h>

#include "engine/render/components/RenderComponents.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/views/CustomIconRewardItem.h"
#include "game/data/items/ItemViewBase.h"
#include "game/data/economy/RewardData.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardItemOne.h"

using namespace game;
using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using RewardType = EnumDefine::RewardType;

namespace {

// ExpectCell reads this table with at(), which throws for a rank that is not listed, so a rank
// used in a new case needs its colour here first.
const std::map<IDRank, std::string> kRankColour = {
    {IDRank::D, "#9aa4b1"}, {IDRank::C, "#4cd964"}, {IDRank::B, "#3aa0ff"}, {IDRank::A, "#b55cff"}, {IDRank::S, "#ffc83a"}};

// Compares red, green and blue only; alpha is left out. The tolerance of 0.01 is about two and a
// half steps of an 8-bit channel (1/255 is about 0.004), which absorbs rounding but not a
// different colour.
void ExpectColour(engine::Color actual, const std::string& hex) {
    const engine::Color expected = *engine::Color::FromHex(hex);
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << hex;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << hex;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << hex;
}

// What a cell shows of its rank, icon and markers.
void ExpectCell(const ItemViewWidgets& cell, IDRank rank, const std::string& icon, bool debris) {
    // A fatal assert leaves only this helper, not the test that called it: the checks below are
    // skipped, which keeps them from reading a null widget, and the caller carries on.
    ASSERT_NE(cell.txtRank(), nullptr);
    EXPECT_EQ(cell.txtRank()->text(), EnumNames::Text(rank));
    ExpectColour(cell.txtRank()->color(), kRankColour.at(rank));
    // The border is picked by rank letter, so rank B must give "Sprites/Ranks/Border_B".
    EXPECT_EQ(cell.imgRank()->spriteName(), "Sprites/Ranks/Border_" + EnumNames::Text(rank));
    EXPECT_EQ(cell.imgIcon()->spriteName(), icon);
    EXPECT_EQ(cell.goDebris()->activeSelf(), debris);
}

// Reads the offset of the icon's minimum corner from its anchors. The cast is unchecked, so it
// holds only for icons placed by a RectTransform, and the cell must have an icon.
engine::Vec2 IconInset(const ItemViewWidgets& cell) {
    return static_cast<const engine::RectTransform&>(cell.imgIcon()->transform()).offsetMin();
}

}  // namespace

class ItemCells : public zx_views::ViewsFixture {};

TEST_F(ItemCells, AnItemCellShowsTheOwnedRankAndClearsItsSelectionMarkers) {
    struct Case {
        IDItem id;
        IDRank owned;
        std::string icon;
        bool debris;
        float inset;  // skills fill their frame, everything else sits 20 units in
    };
    // Debris icons follow the owned rank (rank B gives ShipDebris_B), while Ship_01 keeps one icon
    // even at rank S. The insets run 20, 20, 0, 0, 20, so the shared cell has to change its frame
    // in both directions and cannot pass by keeping the value of the case before.
    const std::vector<Case> cases = {
        {IDItem::Ship_Debris_01, IDRank::B, "Sprites/Icons/ShipDebris_B", true, 20.0f},
        {IDItem::Ship_01, IDRank::S, "Sprites/Icons/Ship_01", false, 20.0f},
        {IDItem::Skill_Talent_01, IDRank::A, "Sprites/Icons/Skill_Talent_01", false, 0.0f},
        {IDItem::Skill_Active_Debris_01, IDRank::C, "Sprites/Icons/SkillDebris_C", true, 0.0f},
        {IDItem::Coin, IDRank::D, "Sprites/Icons/Coin", false, 20.0f},
    };
    auto& cell = Make<ItemViewBase>("Prefabs/Items/ItemView");
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Text(c.id));
        cell.SetActiveSelected(true).SetActiveEquiped(true);  // left over from the item shown before
        // Owned returns a reference to the live save record, so the rank set here is the one
        // Initialize finds through the pointer it is given.
        ItemSaveData& owned = Owned(c.id);
        owned.rank = c.owned;
        cell.Initialize(&Item(c.id), &owned);
        ExpectCell(cell, c.owned, c.icon, c.debris);
        EXPECT_FALSE(cell.goSelected()->activeSelf());
        EXPECT_FALSE(cell.goEquiped()->activeSelf());
        EXPECT_FLOAT_EQ(IconInset(cell).x, c.inset);
        EXPECT_FLOAT_EQ(IconInset(cell).y, c.inset);
    }
}

TEST_F(ItemCells, ARewardCellShowsTheShortAmountAndTheRankItCanKnow) {
    Owned(IDItem::Ship_Debris_01).rank = IDRank::B;
    struct Case {
        RewardData reward;
        std::string amount;
        IDRank rank;
        std::string icon;
        bool debris;
    };
    // Amounts shorten to whole thousands with halves rounded up: 1500 reads 2K and 2500 reads 3K,
    // while 999 stays as it is. A Magic reward shows both ends of its range, each shortened on its
    // own. The row for 1000 takes its text from GameHelper, so it pins the formatter the cell uses
    // rather than a literal.
    const std::vector<Case> cases = {
        {RewardData(IDItem::Coin, 999), "999", IDRank::D, "Sprites/Icons/Coin", false},
        {RewardData(IDItem::Coin, 1000), GameHelper::ToAmount(1000, true), IDRank::D, "Sprites/Icons/Coin", false},
        {RewardData(IDItem::Gem, 1500), "2K", IDRank::D, "Sprites/Icons/Gem", false},
        {RewardData(IDItem::Coin, 5, RewardType::Magic, 10), "5-10", IDRank::D, "Sprites/Icons/Coin", false},
        {RewardData(IDItem::Gem, 999, RewardType::Magic, 2500), "999-3K", IDRank::D, "Sprites/Icons/Gem", false},
        // Owned at rank B: the owned rank and its icon.
        {RewardData(IDItem::Ship_Debris_01, 4), "4", IDRank::B, "Sprites/Icons/ShipDebris_B", true},
        // A random pick has no owned record: its configured rank.
        {RewardData(IDItem::Random_Ship_Debris, 2), "2", Item(IDItem::Random_Ship_Debris).Rank(), Item(IDItem::Random_Ship_Debris).IconDefault(), false},
    };
    // Confirms what the last case rests on: with no save record to ask, the cell has to fall back
    // to the configured rank and icon.
    EXPECT_EQ(ManagerData::Instance()->dataSave->GetItemData(IDItem::Random_Ship_Debris), nullptr);
    auto& cell = Make<RewardItem>("Prefabs/Rewards/RewardItem");
    // The same cell serves every case, so the debris marker switched on by the Ship_Debris_01 row
    // has to be switched off again by the random pick after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Text(c.reward.IDItem()) + " " + c.amount);
        cell.UpdateView(c.reward);
        EXPECT_EQ(cell.txtAmount()->text(), c.amount);
        ExpectCell(cell, c.rank, c.icon, c.debris);
        // Compares addresses, so the cell must point at the catalogue's own row and not at a copy
        // with equal values.
        EXPECT_EQ(cell.DataBase(), &Item(c.reward.IDItem()));
    }

    // The configured look whatever is owned, and an authored icon override (the first one wins).
    extraTemplates["Test/OneCell"] = *assets.LoadJson("Prefabs/Rewards/RewardItem");
    // The view is the third component of the RewardItem template, and renaming its type swaps the
    // class while keeping the widgets. Reordering the components of that template breaks this
    // index.
    extraTemplates["Test/OneCell"]["components"][2]["type"] = "RewardItemOne";
    auto& one = Make<RewardItemOne>("Test/OneCell");
    one.UpdateView(RewardData(IDItem::Ship_Debris_01, 12));
    // The record still holds rank B from the start of the test, yet this cell shows D, the
    // configured rank.
    ExpectCell(one, IDRank::D, "Sprites/Icons/ShipDebris_D", true);
    EXPECT_EQ(one.txtAmount()->text(), "12");
    EXPECT_EQ(Owned(IDItem::Ship_Debris_01).rank, IDRank::B);

    nlohmann::json custom = *assets.LoadJson("Prefabs/Rewards/RewardItem");
    custom["components"][2]["type"] = "CustomIconRewardItem";
    // Id 1 is the Gem. It is listed twice with different icons, so GemPile below proves that the
    // earlier entry is used.
    custom["components"][2]["customIcons"] = {{{"id", 1}, {"icon", "Sprites/Icons/GemPile"}},
                                              {{"id", 1}, {"icon", "Sprites/Icons/Crystal"}}};
    extraTemplates["Test/CustomCell"] = custom;
    auto& overridden = Make<CustomIconRewardItem>("Test/CustomCell");
    overridden.UpdateView(RewardData(IDItem::Gem, 30));
    EXPECT_EQ(overridden.imgIcon()->spriteName(), "Sprites/Icons/GemPile");
    // Coin has no override, so the reused cell has to return to the catalogue icon instead of
    // keeping GemPile.
    overridden.UpdateView(RewardData(IDItem::Coin, 30));
    EXPECT_EQ(overridden.imgIcon()->spriteName(), "Sprites/Icons/Coin");
}

TEST_F(ItemCells, AbsentWidgetsAndEmptySpritesChangeNothing) {
    nlohmann::json bare = {{"name", "Bare"},
                           {"components", {{{"type", "RectTransform"}}, {{"type", "ItemViewBase"}}}}};
    extraTemplates["Test/Bare"] = bare;
    auto& empty = Make<ItemViewBase>("Test/Bare");
    // This object has no child widgets, so each setter meets a missing one and must still return
    // the cell for the next call in the chain. The check here is simply that nothing crashes.
    empty.SetIcon("Sprites/Icons/Coin").SetRank(IDRank::S).SetAmount("5").SetName("x").SetActiveDebris(true);
    empty.SetRectImage(EnumDefine::ItemType::Ship, {20, 20}).AddOnClickListener();
    empty.Initialize(&Item(IDItem::Gem), &Owned(IDItem::Gem));
    // Shows that the icon widget really was absent, so the calls above did take the path without
    // one.
    EXPECT_EQ(empty.imgIcon(), nullptr);

    auto& cell = Make<ItemViewBase>("Prefabs/Items/ItemView");
    // An empty sprite name is ignored rather than clearing the picture, so the Gem set just before
    // stays.
    cell.SetIcon("Sprites/Icons/Gem").SetIcon("");
    EXPECT_EQ(cell.imgIcon()->spriteName(), "Sprites/Icons/Gem");
}

TEST_F(ItemCells, EveryShipAndDroneHasAPreviewWearingItsOwnSprite) {
    for (int n = 1; n <= 8; ++n) {
        for (const char* kind : {"Ship", "Drone"}) {
            // The number is padded to two digits to match the enum names: 1 becomes "Ship_01".
            const std::string name = fmt::format("{}_{:02}", kind, n);
            SCOPED_TRACE(name);
            const auto id = EnumNames::Parse<IDItem>(name);
            ASSERT_TRUE(id.has_value());
            engine::SceneObject* preview = ManagerData::Instance()->GetShipPreview(*id);
            ASSERT_NE(preview, nullptr);
            // Drawn in an interface slot: the ship's picture is the Body image.
            engine::Transform* body = preview->transform().Find("Body");
            ASSERT_NE(body, nullptr);
            auto* sprite = body->gameObject().GetComponent<engine::Image>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->spriteName(), fmt::format("Sprites/{}s/{}", kind, name));
            // A matching name is not enough: the sprite must also resolve to a file among the real
            // assets.
            EXPECT_TRUE(assets.ResolveSprite(sprite->spriteName()).has_value());
            EXPECT_EQ(preview->name(), name);
            engine::Transform* glow = preview->transform().Find("EngineGlow");
            ASSERT_NE(glow, nullptr);
            // The string_view makes this compare the text; == on two plain char pointers would
            // compare addresses.
            EXPECT_FLOAT_EQ(glow->localScale().x, std::string_view(kind) == "Ship" ? 0.9f : 0.6f);
        }
    }
}
