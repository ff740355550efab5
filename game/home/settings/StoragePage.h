#pragma once
// The storage page: what the player keeps, one StorageItem cell per saved record, ship debris
// first, then chests, then boosters, without gaps (records with amount 0 included). The cells
// are laid out once per home visit; each show refreshes their ranks, icons and amounts.
//
// Template fields: StoragePage: those of Frame, contents (parent of the cells), itemPrefab
// (template path), btnBack. StorageItem: imgIcon, txtAmount, txtRank, goDebris.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"

#include <string>
#include <vector>

namespace game {

class ItemBaseData;
class ItemSaveData;

class StorageItem : public engine::Component {
public:
    void Initialize(const ItemBaseData* dataBase, ItemSaveData* dataSave);
    void UpdateView();

    EnumDefine::IDItem itemId() const;
    std::string AmountText() const;

    ZX_COMPONENT_FIELDS(engine::Component, imgIcon_, txtAmount_, txtRank_, goDebris_)

private:
    const ItemBaseData* dataBase_ = nullptr;
    ItemSaveData* dataSave_ = nullptr;
    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Text> txtAmount_;
    engine::Ref<engine::Text> txtRank_;
    engine::Ref<engine::SceneObject> goDebris_;
};

class StoragePage : public Frame {
public:
    void InitializeItem();
    // Each lays its records out from cell position `first` and returns how many it laid out.
    int LoadShipDebris(int first);
    int LoadChest(int first);
    int LoadBooster(int first);
    void UpdateView();
    void ButtonBack();

    // The cells on show, in order.
    std::vector<StorageItem*> ShownCells() const;

    ZX_COMPONENT_FIELDS(Frame, contents_, itemPrefab_, btnBack_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)

private:
    int LoadType(EnumDefine::ItemType type, int first);

    std::vector<engine::Ref<StorageItem>> listItem_;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
    engine::Ref<ButtonBase> btnBack_;
};

}  // namespace game
