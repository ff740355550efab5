// The hangar on the home page as the player reaches it: slots open the filtered grid, squads
// unlock by gems, the information page leaves the back stack as it found it, an evolve cut
// short lets go of the popup lock, and the battle's squad list hides what it no longer shows.
#include "integration/HomeStartFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/hangar/EquipmentEvolve.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarViews.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <string>

using namespace zxtest;
using IDItem = game::EnumDefine::IDItem;
using ItemType = game::EnumDefine::ItemType;
using IDDirect = game::EnumDefine::IDDirect;

namespace {

// The three pointers stay null until BootHome has run, so each test calls it first. Tests then
// drive the page through the same methods that its buttons and slots use.
class HangarSceneTest : public HomeStartFixture {
protected:
    void BootHome(int levelUnlock = 6) {
        StartHome(100, levelUnlock);
        // A failed ASSERT returns only from the function it stands in, so a failure inside
        // StartHome has to be asked about here before home is used.
        if (HasFatalFailure()) return;
        page = home->GetFrame<game::HomePage>();
        ASSERT_NE(page, nullptr);
        view = page->equipmentViewPanel();
        grid = page->equipmentPanel();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(grid, nullptr);
    }
    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    // The record is returned by reference, so tests can set a level or an amount directly in the
    // save. The item must have a record there, since the pointer is dereferenced unchecked.
    game::ItemSaveData& Owned(IDItem id) { return *Save().GetItemData(id); }
    game::HomePage* page = nullptr;
    game::EquipmentViewPanel* view = nullptr;
    game::EquipmentPanel* grid = nullptr;
};

// The grid is opened for drones and then switched to talents without being closed, so the test
// sees both the filter and the change of filter before the back button clears the selection.
TEST_F(HangarSceneTest, ASlotOpensTheGridOfItsKindAndClosingClearsIt) {
    BootHome();
    EXPECT_EQ(view->views().size(), 5u);
    EXPECT_EQ(view->squads().size(), 3u);
    // Kind and side together choose the cards: a ship slot at the left or right shows drones, the
    // one at the centre shows ships, a skill slot at the left shows active skills and one at the
    // right talents.
    view->OnSelectItem(ItemType::Ship, IDDirect::Left, false);
    Seconds(1.0);
    EXPECT_TRUE(page->isTranformer());
    const std::vector<game::EquipmentItem*> shown = grid->shownCards();
    ASSERT_EQ(shown.size(), 8u) << "the eight drones";
    for (game::EquipmentItem* card : shown) EXPECT_TRUE(game::HangarRules::IsDrone(*card->DataBase()));
    EXPECT_EQ(shown.front()->DataBase()->id, IDItem::Drone_01);
    // Every card sits whole inside the scroll view, the columns' centres centred in it.
    const engine::Rect viewport = static_cast<engine::RectTransform*>(grid->transform().Find("Scroll/Viewport"))->WorldRect();
    // Each bound starts at the opposite edge of the viewport, so the first card replaces both and
    // the loop ends with the outermost centres.
    float left = viewport.xMax(), right = viewport.xMin();
    for (game::EquipmentItem* card : shown) {
        const engine::Rect cell = static_cast<engine::RectTransform&>(card->transform()).WorldRect();
        EXPECT_GE(cell.xMin(), viewport.xMin());
        EXPECT_LE(cell.xMax(), viewport.xMax());
        left = std::min(left, cell.center().x);
        right = std::max(right, cell.center().x);
    }
    // Equal margins on both sides mean the columns are centred. They are measured from the outer
    // centres, not from the edges of the cards.
    EXPECT_NEAR(left - viewport.xMin(), viewport.xMax() - right, 1.0f);

    view->OnSelectItem(ItemType::Skill, IDDirect::Right, false);
    // No frame runs between choosing the slot and reading the cards, so the filter has to take
    // effect within the call.
    for (game::EquipmentItem* card : grid->shownCards()) EXPECT_TRUE(game::HangarRules::IsTalent(*card->DataBase()));
    game::EquipmentItem* talent = grid->shownCards().front();
    grid->OnSelectItem(talent, false);
    EXPECT_TRUE(talent->MultiTask()->PickShown()) << "a talent not owned is offered for sale";
    // Writing the level straight into the save makes the talent owned without a purchase. The card
    // is then selected again so that its buttons are described from the new level.
    talent->DataSave()->level = 0;
    grid->OnSelectItem(talent, false);
    EXPECT_FALSE(talent->MultiTask()->PickShown()) << "an owned talent is never picked";

    home->GetFrame<game::TopPage>()->ButtonBack();
    Seconds(1.0);
    EXPECT_FALSE(page->isTranformer());
    EXPECT_EQ(view->itemSelected(), nullptr);
}

// The card selected before the grid changes kind keeps no action bar: when the drones come back,
// only the card the new slot selects shows its INFO and price buttons.
TEST_F(HangarSceneTest, ACardTheGridHidWhileSelectedComesBackWithoutItsActionBar) {
    BootHome();
    view->OnSelectItem(ItemType::Ship, IDDirect::Left, false);
    Seconds(1.0);
    game::EquipmentItem* earlier = grid->FindCard(IDItem::Drone_04);
    ASSERT_NE(earlier, nullptr);
    grid->OnSelectItem(earlier, false);
    Seconds(0.5);
    // The bar must really have been open, or finding it closed at the end would prove nothing. Its
    // vertical scale is 1 when open and 0 when closed.
    ASSERT_FLOAT_EQ(earlier->MultiTask()->transform().localScale().y, 1.0f);
    view->OnSelectItem(ItemType::Ship, IDDirect::Center, false);  // the ships: the drones are hidden at once
    Seconds(0.5);
    view->OnSelectItem(ItemType::Ship, IDDirect::Right, false);
    Seconds(0.5);
    // The card has to be on show again, since a hidden card would say nothing about what the
    // player sees.
    ASSERT_TRUE(earlier->gameObject().activeInHierarchy());
    EXPECT_NE(grid->itemSelected(), earlier);
    EXPECT_FLOAT_EQ(earlier->MultiTask()->transform().localScale().y, 0.0f) << "a stale action bar";
    EXPECT_FLOAT_EQ(earlier->transform().localScale().x, 1.0f);
}

// A card of the grid's last row is scrolled to with its action bar: INFO and the price or PICK
// button lie whole inside the scroll view, so they can be tapped.
TEST_F(HangarSceneTest, TheLastRowsActionBarIsScrolledIntoView) {
    BootHome();
    view->OnSelectItem(ItemType::Skill, IDDirect::Left, false);
    Seconds(1.0);
    const std::vector<game::EquipmentItem*> shown = grid->shownCards();
    // Rows hold no more than four cards here, so with more than four the last card cannot be in
    // the first row and has to be scrolled to.
    ASSERT_GT(shown.size(), 4u) << "more than one row of active skills";
    game::EquipmentItem* last = shown.back();
    grid->OnSelectItem(last, false);
    Seconds(1.0);
    const engine::Rect viewport = static_cast<engine::RectTransform*>(grid->transform().Find("Scroll/Viewport"))->WorldRect();
    const engine::Rect bar = static_cast<engine::RectTransform&>(last->MultiTask()->transform()).WorldRect();
    // Both edges of the bar are compared, so it must lie whole inside the viewport; half a unit is
    // left for rounding.
    EXPECT_GE(bar.yMin(), viewport.yMin() - 0.5f);
    EXPECT_LE(bar.yMax(), viewport.yMax() + 0.5f);
}

TEST_F(HangarSceneTest, AViewOpenedAndClosedInQuickSuccessionEndsWhereItStarted) {
    BootHome();
    // The resting places are noted before any movement starts, as the reference for the end of the
    // test.
    std::vector<engine::Vec2> home;
    for (game::ViewEquipemntItem* slot : view->views())
        home.push_back(static_cast<engine::RectTransform&>(slot->transform()).anchoredPosition());
    const engine::Vec2 panelAt = static_cast<engine::RectTransform&>(view->transform()).anchoredPosition();
    // Each turn comes while the previous movement is still under way. If a movement took its
    // starting point from wherever a slot happened to be, the error would add up over the three
    // rounds and show at the end.
    for (int round = 0; round < 3; ++round) {
        view->Tranformer(true);
        Frames(7);  // part of the way
        view->Tranformer(false);
        Frames(4);
    }
    Seconds(1.0);
    for (std::size_t i = 0; i < home.size(); ++i) {
        const engine::Vec2 at = static_cast<engine::RectTransform&>(view->views()[i]->transform()).anchoredPosition();
        EXPECT_NEAR(at.x, home[i].x, 0.01f) << i;
        EXPECT_NEAR(at.y, home[i].y, 0.01f) << i;
    }
    EXPECT_NEAR(static_cast<engine::RectTransform&>(view->transform()).anchoredPosition().y, panelAt.y, 0.01f);
}

TEST_F(HangarSceneTest, TheSelectedSquadsShipReadsEquipedAndADroneMovesBetweenSquads) {
    BootHome();
    // Level 0 makes the drone owned and, on the next line, the second squad open, without going
    // through a purchase.
    Owned(IDItem::Drone_02).level = 0;
    Save().DPSDatastage().datastage[1].level = 0;
    view->OnSelectItem(ItemType::Ship, IDDirect::Center, false);
    Seconds(1.0);
    // Nothing has been tapped in the grid yet: opening it from a slot selects the item that slot
    // holds.
    ASSERT_NE(grid->itemSelected(), nullptr);
    EXPECT_EQ(grid->itemSelected()->DataBase()->id, IDItem::Ship_01);
    EXPECT_EQ(grid->itemSelected()->MultiTask()->PickTitle(), "EQUIPED");

    view->OnSelectItem(ItemType::Ship, IDDirect::Left, false);
    game::EquipmentItem* drone = grid->FindCard(IDItem::Drone_02);
    grid->OnSelectItem(drone, false);
    drone->OnPick();
    EXPECT_EQ(drone->MultiTask()->PickTitle(), "UNPICK");
    // The second squad becomes the one being edited. The drone is then selected again, so that its
    // title is worked out for this squad.
    view->OnSelectDesignShip(1);
    grid->OnSelectItem(drone, false);
    EXPECT_EQ(drone->MultiTask()->PickTitle(), "PICK") << "it sits in another squad";
    drone->OnPick();
    // The drone leaves the first squad by losing isEquip alone, so the old slot still names it.
    // Only the flag tells where it really sits.
    const game::EquipmentDataSave& first = Save().DPSDatastage().datastage[0].equipmentDatastage.GetDataItem(ItemType::Ship, IDDirect::Left);
    EXPECT_FALSE(first.isEquip);
    EXPECT_EQ(first.idItem, IDItem::Drone_02);
    EXPECT_EQ(Save().DPSDatastage().IsEquiped(IDItem::Drone_02)->idDPS, 1);
}

// Three attempts follow one another: the third squad is refused because the second is locked, the
// second is refused for lack of gems, and then it is bought.
TEST_F(HangarSceneTest, ASquadUnlocksByGemsOnceTheSquadBeforeItIsOpen) {
    BootHome();
    const std::vector<game::DesignPositionShipItem*> squads = view->squads();
    ASSERT_EQ(squads.size(), 3u);
    squads[2]->ButtonSelect();
    EXPECT_EQ(Notice(), "YOU NEED UNLOCK BRAVO WING FIRST");

    // The price is 200 gems, as the purchase further down shows by taking 250 to 50, so 10 are too
    // few.
    Owned(IDItem::Gem).amount = 10;
    squads[1]->ButtonSelect();
    Seconds(0.5);
    auto* buy = home->GetActiveFrame<game::BuyAirportPage>();
    ASSERT_NE(buy, nullptr);
    buy->ButtonBuy();
    Seconds(0.5);
    EXPECT_NE(game::HUDPopup::Instance()->GetActiveFrame<game::ConfirmPage>(), nullptr) << "the get-more dialog";
    EXPECT_TRUE(buy->Showed()) << "the page stays";
    EXPECT_FALSE(Save().DPSDatastage().datastage[1].Unlock());
    // The dialog is answered before the second attempt, which goes through the purchase page that
    // stayed open beneath it.
    game::HUDPopup::Instance()->GetFrame<game::ConfirmPage>()->ButtonNo();

    Owned(IDItem::Gem).amount = 250;
    buy->ButtonBuy();
    Seconds(0.5);
    EXPECT_TRUE(Save().DPSDatastage().datastage[1].Unlock());
    EXPECT_EQ(Owned(IDItem::Gem).amount, 50);
    EXPECT_FALSE(buy->Showed());
}

TEST_F(HangarSceneTest, AfterTheBackKeyClosesTheInformationPageOneBackPressLeavesTheGrid) {
    BootHome();
    view->OnSelectItem(ItemType::Ship, IDDirect::Center, false);
    Seconds(1.0);
    auto* top = home->GetFrame<game::TopPage>();
    // The count is taken with the grid already open, so it includes the grid's own entry. If the
    // information page left one behind, the next back press would be spent on it and the grid
    // would stay open.
    const int before = top->callsback().Count();
    grid->itemSelected()->OnInformation();
    Seconds(0.5);
    auto* info = game::HUDPopup::Instance()->GetActiveFrame<game::InformationPage>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Text("name"), "DAWNSTRIKE");
    EXPECT_TRUE(info->DebrisShown());
    EXPECT_FLOAT_EQ(info->FrameHeight(), 960.0f);
    info->OnBack();  // the back key
    Seconds(0.6);
    EXPECT_EQ(top->callsback().Count(), before);
    top->ButtonBack();
    Seconds(1.0);
    EXPECT_FALSE(page->isTranformer());
}

TEST_F(HangarSceneTest, AnEvolveCutShortLetsGoOfThePopupLock) {
    BootHome();
    // Level 9 is the cap of rank D, and debris and gems are ample, so nothing but the interruption
    // can stop this evolve.
    Owned(IDItem::Ship_01).level = 9;
    Owned(IDItem::Ship_Debris_01).amount = 40;
    Owned(IDItem::Gem).amount = 500;
    view->OnSelectItem(ItemType::Ship, IDDirect::Center, false);
    Seconds(1.0);
    game::EquipmentItem* card = grid->FindCard(IDItem::Ship_01);
    card->OnEvolve();
    game::EquipmentEvolvePanel* evolve = grid->evolvePanel();
    ASSERT_TRUE(evolve->gameObject().activeSelf());
    EXPECT_EQ(evolve->AmountText(), "40/12");
    // The gems the evolve takes are on its button before the tap.
    const auto gems = grid->FindCard(IDItem::Ship_01)->Upgradable()->GetGemPriceEvolve(game::EnumDefine::IDRank::C);
    ASSERT_TRUE(gems.has_value());
    ASSERT_GT(gems->amount, 0);
    EXPECT_EQ(evolve->EvolveLabel(), "EVOLVE\n" + gems->PriceLocalize());
    const int gemsBefore = Owned(IDItem::Gem).amount;
    // Payment and the new rank take effect within this call, before any frame runs. Only the show
    // takes time, and the popup lock is held for as long as it lasts.
    evolve->ButtonEvolve();
    EXPECT_EQ(Owned(IDItem::Gem).amount, gemsBefore - gems->amount);
    EXPECT_TRUE(game::HUDPopup::Instance()->goLockBehavior()->activeSelf());
    EXPECT_EQ(Owned(IDItem::Ship_01).rank, game::EnumDefine::IDRank::C);
    // Going back in the middle of the show must release the lock at once, since the show will not
    // reach its own end to do so.
    evolve->OnBack();
    EXPECT_FALSE(game::HUDPopup::Instance()->goLockBehavior()->activeSelf());
    // The same wait is enough for a full evolve to show its congratulation further down, so
    // finding none here means that the show was really stopped.
    Seconds(2.5);
    EXPECT_EQ(game::HUDPopup::Instance()->GetActiveFrame<game::CongraEvolvePage>(), nullptr);

    // The full evolve: the congratulation shows the new rank.
    Owned(IDItem::Ship_01).level = 19;
    // Level 19 is the cap of rank C, reached by the first evolve, so the next one leads to B.
    Owned(IDItem::Ship_Debris_01).amount = 60;
    card->OnEvolve();
    evolve->ButtonEvolve();
    Seconds(2.5);
    auto* congra = game::HUDPopup::Instance()->GetActiveFrame<game::CongraEvolvePage>();
    ASSERT_NE(congra, nullptr);
    EXPECT_EQ(congra->tranformerShip()->txtRank()->text(), "B");
    EXPECT_FALSE(game::HUDPopup::Instance()->goLockBehavior()->activeSelf());
    evolve->ButtonEvolve();  // a closed panel does nothing more
    EXPECT_EQ(Owned(IDItem::Ship_01).rank, game::EnumDefine::IDRank::B);
}

TEST_F(HangarSceneTest, TheBattlesSquadListHidesWhatItNoLongerShows) {
    BootHome();
    engine::SceneObject* object = world.templates().Instantiate("Prefabs/Home/AirportPanel", &page->gameObject());
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<game::AirportPanel>();
    ASSERT_NE(panel, nullptr);
    // This is a copy of the squads, so the lists handed to the panel can be cut down without
    // touching the save.
    auto squads = Save().DPSDatastage().datastage;
    panel->LoadAirport(squads);
    ASSERT_EQ(panel->items().size(), 3u);
    EXPECT_EQ(panel->items()[1]->txtName()->text(), "BRAVO WING");
    // The list is filled from its first row whatever squad is passed, so the third squad now
    // appears in row 0. The two spare rows are hidden and kept for a longer list.
    panel->LoadAirport({squads[2]});
    ASSERT_EQ(panel->items().size(), 3u) << "the rows are kept";
    EXPECT_TRUE(panel->items()[0]->gameObject().activeSelf());
    EXPECT_FALSE(panel->items()[1]->gameObject().activeSelf());
    EXPECT_EQ(panel->items()[0]->txtName()->text(), "COMET WING");
    // With no squads at all the whole content is hidden, not just the rows one by one.
    panel->LoadAirport({});
    EXPECT_FALSE(object->transform().Find("Content")->gameObject().activeSelf());
}

}  // namespace
