#pragma once
// The endless page's rewards panel: two tabs, the rank rewards (one entry per endless rank, its
// icon and rewards) and the round rewards ("ROUND {0}" per round threshold), each entry with a
// claimed mark. It only shows: the endless page grants the rewards, marks them claimed and
// calls UpdateView. It always opens on the rank tab.
//
// Template fields: EndlessRewardsPanel: txtName, rewardsRankPanel, rewardsRoundPanel,
// endlessTags. EndlessTag: those of TagBase, uNoti. EndlessRewardsRankPanel and
// EndlessRewardsRoundPanel: contents, itemPrefab. EndlessRewardsRankItem: imgIcon, rewardsPanel,
// goClaimed. EndlessRewardsRoundItem: txtName, rewardsPanel, goClaimed.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/widgets/TagBase.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace game {

class RewardsData;
class RewardsPanel;

class EndlessTag : public TagBase<EnumDefine::IDEndlessRewards> {
public:
    void Initialize(SelectCallback callBack) override;
    ZX_BADGE_FIELDS(TagBase<EnumDefine::IDEndlessRewards>, uNoti_)

private:
    UNotiGraphic uNoti_;
};

// What rank and round entries share: their rewards and the claimed mark.
class EndlessRewardsEntry : public engine::Component {
public:
    using ClaimedLookup = std::function<bool()>;
    void Initialize(const RewardsData& rewards, ClaimedLookup claimed);
    void UpdateView();
    bool ClaimedShown() const;

    ZX_COMPONENT_FIELDS(engine::Component, rewardsPanel_, goClaimed_)

private:
    ClaimedLookup claimed_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<engine::SceneObject> goClaimed_;
};

class EndlessRewardsRankItem : public EndlessRewardsEntry {
public:
    void SetIcon(const std::string& sprite);
    ZX_COMPONENT_FIELDS(EndlessRewardsEntry, imgIcon_)

private:
    engine::Ref<engine::Image> imgIcon_;
};

class EndlessRewardsRoundItem : public EndlessRewardsEntry {
public:
    void SetName(const std::string& text);
    ZX_COMPONENT_FIELDS(EndlessRewardsEntry, txtName_)

private:
    engine::Ref<engine::Text> txtName_;
};

// One list of entries made from a template under `contents`.
class EndlessRewardsList : public Panel {
public:
    void UpdateView() override;
    std::vector<EndlessRewardsEntry*> listItems() const;

    ZX_COMPONENT_FIELDS(engine::Component, contents_, itemPrefab_)

protected:
    template <class Item>
    Item* MakeItem(const char* kind);
    void Clear() { listItems_.clear(); }

private:
    std::vector<engine::Ref<EndlessRewardsEntry>> listItems_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
};

class EndlessRewardsRankPanel : public EndlessRewardsList {
public:
    void Initialize() override;
    void LoadItem();
};

class EndlessRewardsRoundPanel : public EndlessRewardsList {
public:
    void Initialize() override;
    void LoadItem();
};

class EndlessRewardsPanel : public Panel {
public:
    void Initialize() override;
    void UpdateView() override;
    void OnSelectTag(EnumDefine::IDEndlessRewards id);
    void OnSelectTag(TagBase<EnumDefine::IDEndlessRewards>* tab);
    void ButtonBack();

    std::string Title() const;
    EndlessRewardsRankPanel* rankPanel() const { return rewardsRankPanel_.Get(); }
    EndlessRewardsRoundPanel* roundPanel() const { return rewardsRoundPanel_.Get(); }

    ZX_COMPONENT_FIELDS(engine::Component, txtName_, rewardsRankPanel_, rewardsRoundPanel_, endlessTags_)

protected:
    void OnShow(PanelCallback onComplete) override;
    void OnHide(PanelCallback onComplete) override;

private:
    engine::Ref<EndlessTag> itemSelect_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<EndlessRewardsRankPanel> rewardsRankPanel_;
    engine::Ref<EndlessRewardsRoundPanel> rewardsRoundPanel_;
    std::vector<engine::Ref<EndlessTag>> endlessTags_;
};

}  // namespace game
