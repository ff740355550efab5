#pragma once
// The home scene's page stack. At start it opens the one page the routing code of
// ManagerGame::pageBackHome names (see HomeRoute.h); it tells the bottom bar about every page
// it shows, routes a tap on a currency counter to where more of it is found, remembers
// whether a chest other than the first chest was opened during this visit, and takes the back
// key: the top bar's back handler first, else the top page.
//
//     UIHomeManager::Current()->Show<CampaignPage>();
//
// Template fields: those of HUD.
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/pages/HUDSingleton.h"

#include <string_view>

namespace game {

class UIHomeManager : public HUDSingleton<UIHomeManager> {
public:
    static constexpr std::string_view location = "UIHomeManager";

    // The home stack of the running scene, or nullptr (nothing logged).
    static UIHomeManager* Current();

    using HUD::Show;
    Frame* Show(Frame* frame, FrameCallback onCompleted = {}, bool hideCurrent = false, bool instant = false) override;
    template <class T>
    T* Show(FrameCallback onCompleted = {}, bool hideCurrent = false, bool instant = false) {
        return dynamic_cast<T*>(Show(GetFrame<T>(), std::move(onCompleted), hideCurrent, instant));
    }

    // A tap on a currency counter: debris to the chest page, coins and gems to their section of
    // the shop page, energy to the energy shop popup; anything else does nothing.
    void OnDirection(EnumDefine::IDItem id);
    void CheckOpenChest(const StructDefine::OpenChest& open);
    bool OpenChest() const { return openChest_; }
    void SetOpenChest(bool value) { openChest_ = value; }

    // Opens the page of a routing code (the start step does it with pageBackHome).
    void OpenRoute(int code);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnBackButtonCLicked() override;

private:
    bool openChest_ = false;
};

}  // namespace game
