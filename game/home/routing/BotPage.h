#pragma once
// The home scene's bottom navigation bar: one tab (OverlayItem) per main page, in the order
// Shop, Mission, Home, Spin, Chest, Campaign, Trials, Endless, Weekend, BossBattle (tab i has
// idIndex i + 1 and page i). The bar shows the tabs whose page has the page type of the page
// on show and shares the reference width among them; a tab of a feature not in this build has
// no page and shows only while it is authored locked ("COMING SOON").
//
// A tap on an open tab plays the glitch, hides the current page and, once it has hidden,
// shows the tab's page. Every page shown on the home stack selects its own tab
// (UIHomeManager::Show calls OnActiveItem).
//
// Template fields: BotPage: those of Frame, listItem (the tabs in tab order), bgActive,
// bgDeactive (tab background sprites). OverlayItem: strName, MyButton, imgBG, imgIcon,
// txtName, goLock, goSelected, goUnSelected, goGlow, sprIcon, islock, levelUnlock.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"

#include <string>
#include <vector>

namespace game {

class BotPage;

class OverlayItem : public engine::Component {
public:
    void Initialize(BotPage* viewer, int idIndex, Frame* page);
    void OnClick();
    void OnSelect(const std::string& sprite);
    void OnUnSelect(const std::string& sprite);

    int idIndex() const { return idIndex_; }
    Frame* page() const { return page_.Get(); }
    bool islock() const { return islock_; }
    int levelUnlock() const { return levelUnlock_; }
    const std::string& strName() const { return strName_; }

    ZX_COMPONENT_FIELDS(engine::Component, strName_, MyButton_, imgBG_, imgIcon_, txtName_, goLock_, goSelected_,
                        goUnSelected_, goGlow_, sprIcon_, islock_, levelUnlock_)

private:
    // The tab's look, selected or not (the background sprite only when one is given).
    void Mark(bool selected, const std::string& sprite);

    engine::Ref<BotPage> overlayViewer_;
    std::string strName_ = "Home";
    engine::Ref<ButtonBase> MyButton_;
    engine::Ref<engine::Image> imgBG_;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::SceneObject> goLock_;
    engine::Ref<engine::SceneObject> goSelected_;
    engine::Ref<engine::SceneObject> goUnSelected_;
    engine::Ref<engine::SceneObject> goGlow_;
    std::string sprIcon_;
    bool islock_ = false;
    int idIndex_ = 0;
    engine::Ref<Frame> page_;
    int levelUnlock_ = 0;
};

class BotPage : public Frame {
public:
    static constexpr int kMaxTabs = 10;

    void OnActiveItem(Frame* frame);
    void OnActiveItem(OverlayItem* tab);
    void OnSelectItem(OverlayItem* tab);
    void OnChangePage(OverlayItem* tab);
    void OnSelectTypeHome(int pageType);
    void ScaleByScreen();

    Frame* curFrame() const { return curFrame_.Get(); }
    OverlayItem* itemSelect() const { return itemSelect_.Get(); }
    int totalItemActive() const { return totalItemActive_; }
    std::vector<OverlayItem*> listItem() const;
    bool IsIgnoredOnTop() const override { return true; }

    ZX_COMPONENT_FIELDS(Frame, listItem_, bgActive_, bgDeactive_)

    ZX_FRAME_LIFECYCLE()

private:
    bool TabShown(const OverlayItem& tab, int pageType) const;

    engine::Ref<Frame> curFrame_;
    engine::Ref<OverlayItem> itemSelect_;
    std::vector<engine::Ref<Frame>> listPage_;
    int totalItemActive_ = 0;
    std::vector<engine::Ref<OverlayItem>> listItem_;
    std::string bgActive_;
    std::string bgDeactive_;
};

}  // namespace game
