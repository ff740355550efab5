/*
 * Fills a small badge for a campaign level with a part count and icon, and compares the level with
 * the player's progress to set either the check mark or the visibility of the whole badge. Init
 * looks up the child objects by name; a child that is not found leaves the existing reference as
 * it was.
 */
#include "game/home/campaign/AircraftPartShow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/routing/HomeServices.h"

namespace game {

namespace {
int LevelUnlock() {
    const PlayerInfo* player = HomeServices::Player();
    return player != nullptr ? player->LevelUnlock() : 0;
}
}  // namespace

void AircraftPartShow::Init() {
    engine::Transform& own = transform();
    if (engine::Transform* child = own.Find("txtCurrent")) txtNum_ = child->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* child = own.Find("ImgIcon")) partIcon_ = child->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* child = own.Find("Checked")) checkedPanel_ = &child->gameObject();
}

void AircraftPartShow::ShowPart(const LevelData& level, int selected) {
    lvlData_ = level;
    // With levelUnlock at 5, level 4 is checked and level 5 is not.
    if (engine::SceneObject* checked = checkedPanel_.Get()) checked->SetActive(selected < LevelUnlock());
}

void AircraftPartShow::ShowPartInGame(const LevelData& level, int selected) {
    lvlData_ = level;
    // With levelUnlock at 5, level 3 is hidden, while 4 and everything above it show.
    gameObject().SetActive(selected >= LevelUnlock() - 1);
}

void AircraftPartShow::SetPartShow(int number, const std::string& icon) {
    if (engine::Text* text = txtNum_.Get()) text->SetText(std::to_string(number));
    if (engine::Image* image = partIcon_.Get()) {
        if (!icon.empty()) image->SetSprite(icon);
        GameHelper::SetSizeFollowWidth(image, kIconWidth);
    }
}

}  // namespace game
