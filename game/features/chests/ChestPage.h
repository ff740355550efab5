#pragma once
// The chest page on the home stack: a card per chest of the catalogue (the ultimate chest on a
// card of its own), the contents panel a card opens and the opening panel that follows a paid
// or owned opening. Opened by the bottom bar, by routing code 4 (the tutorial chest's card) and
// by a tap on a debris counter.
//
//     page->OnSelectItem(EnumDefine::IDItem::Chest_2);   // that chest's contents panel
//
// Template fields: those of Frame, contentChestNormal, contentChestUtimate (the cards'
// parents), chestNormalPrefab, chestUtimatePrefab (card template paths), containsChest,
// openChestPanel, btnBack.
#include "engine/ui/RectTransform.h"
#include "game/features/chests/ChestItem.h"
#include "game/features/chests/ChestPanels.h"
#include "game/framework/widgets/ButtonBase.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ButtonBase;
class ChestItem;
class ContainsChestPanel;
class OpenChestPanel;

class ChestPage : public Frame {
public:
    void LoadChestNormal();
    void LoadChestUtimate();
    void UpdateUIChest();
    void ButtonBack();
    void OnSelectItem(ChestItem* chestItem);
    // The card of that chest (normal cards first); nothing when no card matches.
    void OnSelectItem(EnumDefine::IDItem id);

    std::vector<ChestItem*> listChestNormal() const;
    std::vector<ChestItem*> listChestUtimate() const;
    ChestItem* Card(EnumDefine::IDItem id) const;
    ContainsChestPanel* containsChest() const { return containsChest_.Get(); }
    OpenChestPanel* openChestPanel() const { return openChestPanel_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, contentChestNormal_, contentChestUtimate_, chestNormalPrefab_, chestUtimatePrefab_,
                        containsChest_, openChestPanel_, btnBack_)

    ZX_FRAME_LIFECYCLE()

private:
    // A card from the template under the parent, set up for the chest; nullptr after an error line.
    ChestItem* MakeCard(const std::string& prefab, engine::RectTransform* parent, EnumDefine::IDItem id);

    std::vector<engine::Ref<ChestItem>> listChestNormal_;
    std::vector<engine::Ref<ChestItem>> listChestUtimate_;
    engine::Ref<engine::RectTransform> contentChestNormal_;
    engine::Ref<engine::RectTransform> contentChestUtimate_;
    std::string chestNormalPrefab_;
    std::string chestUtimatePrefab_;
    engine::Ref<ContainsChestPanel> containsChest_;
    engine::Ref<OpenChestPanel> openChestPanel_;
    engine::Ref<ButtonBase> btnBack_;
};

}  // namespace game
