#include "game/match/LoadingPage.h"

#include "game/GameComponents.h"

#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/RenderDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/console/Logs.h"
#include "game/framework/helpers/UiPath.h"
#include "game/framework/timers/Yielder.h"
#include "game/match/BattlePictures.h"
#include "game/match/GameProgram.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"
#include "game/match/scenery/BackGround.h"
#include "game/services/ads/Mediation.h"
#include "game/services/notifications/NotificationConsole.h"
#include "game/services/audio/SFX.h"
#include "game/services/ads/ServicesProfile.h"
#include "game/services/analytics/Tracking.h"

#include <algorithm>
#include <string>

namespace game {

void LoadingPage::Awake() {
    Frame::Awake();
    ShowProgress();
}

void LoadingPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    ieLoadData_.Stop();
    progress_ = 0.0f;
    ShowProgress();
    ieLoadData_ = StartTask(IELoadData(), [page = engine::Ref<LoadingPage>(*this)](std::string_view what) {
        if (LoadingPage* p = page.Get()) p->ShowStartupFailure(what);
    });
}

void LoadingPage::ShowStartupFailure(std::string_view what) {
    startupFailure_ = std::string(what);
    engine::Log::Error("[LoadingPage] the game could not start: {}", what);
    engine::SceneObject* shown = nullptr;
    if (engine::Transform* existing = transform().Find("StartupFailure")) shown = &existing->gameObject();
    if (shown == nullptr) {
        shown = &world().CreateObject<engine::RectTransform>("StartupFailure", &gameObject());
        auto& rt = static_cast<engine::RectTransform&>(shown->transform());
        rt.SetAnchors({0.08f, 0.0f}, {0.92f, 0.0f});
        rt.SetSizeDelta({0.0f, 360.0f});
        rt.SetAnchoredPosition({0.0f, 560.0f});
        engine::Text& text = shown->AddComponent<engine::Text>();
        text.SetFontSize(44);
        text.SetAlignment(engine::Alignment::MiddleCenter);
        text.SetWrap(true);
        text.SetRichText(false);
        text.SetColor(engine::Color{1.0f, 0.45f, 0.4f, 1.0f});
        text.SetRaycastTarget(false);
    }
    if (engine::Text* text = shown->GetComponent<engine::Text>()) text->SetText("The game could not start.\n" + startupFailure_);
    if (engine::Runtime* runtime = world().services().Get<engine::Runtime>()) runtime->Fail("the start-up failed: " + startupFailure_);
}

void LoadingPage::Update() {
    if (!ieLoadData_.IsRunning()) return;
    progress_ = std::min(1.0f, progress_ + world().time().deltaTime() / (kWaitBefore + kWaitAfter));
    ShowProgress();
}

void LoadingPage::ShowProgress() {
    if (engine::Image* fill = progressFill_.Get()) fill->SetFillAmount(progress_);
}

engine::Task LoadingPage::IELoadData() {
    co_await Yielder::Wait(kWaitBefore);
    LoadData();
    prepareNext_ = StartTask(IEPrepareNextScene());
    co_await Yielder::Wait(kWaitAfter);
    progress_ = 1.0f;
    ShowProgress();
    EnterGame();
}

engine::Task LoadingPage::IEPrepareNextScene() {
    co_await Yielder::FixedUpdate();  // not in the data's frame, which is long already
    const int next = static_cast<int>(NextScene());
    GameProgram::PreloadScene(world(), next);
    // The bold face is read and opened now, not by the scene's first bold text.
    if (engine::FontLibrary* fonts = world().services().Get<engine::FontLibrary>()) (void)fonts->Font(16, true);
    // The pictures the scene asked for on its first frames last time are rasterised now, a
    // share each frame of the wait, so its first frame only draws them.
    engine::TextureCache* textures = world().services().Get<engine::TextureCache>();
    if (textures == nullptr) co_return;
    std::vector<engine::TextureCache::Asked> asked = textures->AskedBefore(GameProgram::SceneName(next));
    // A battle's world pictures are known from its templates and the save, a first start's
    // too; the backdrop it picks when it starts is known a draw ahead.
    if (next == GameProgram::kIngameScene) AddBattlePictures(asked);
    const std::size_t perFrame = std::max<std::size_t>(1, (asked.size() + kPictureFrames - 1) / kPictureFrames);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (i % perFrame == 0) co_await Yielder::FixedUpdate();
        textures->Prepare(asked[i]);
    }
    // Then the glyphs of its first frames, all in one frame: the glyph page the loader draws
    // from changes once, not on every frame of the wait.
    engine::RenderSystem* render = engine::RenderSystem::Find(world());
    if (render == nullptr) co_return;
    const std::vector<engine::GlyphKey> glyphs = render->glyphs().AskedBefore(GameProgram::SceneName(next));
    if (glyphs.empty()) co_return;
    co_await Yielder::FixedUpdate();
    for (const engine::GlyphKey& key : glyphs) (void)render->glyphs().Get(key);
}

void LoadingPage::AddBattlePictures(std::vector<engine::TextureCache::Asked>& asked) {
    engine::RenderSystem* render = engine::RenderSystem::Find(world());
    engine::AssetDatabase* assets = world().services().Get<engine::AssetDatabase>();
    const engine::RenderDevice* device = world().services().Get<engine::RenderDevice>();
    if (render == nullptr || assets == nullptr || device == nullptr) return;
    const float scale = render->RasterScaleAt(BattlePictures::PixelsPerUnit(*assets, device->OutputSize()));
    const std::vector<std::string> backdrops = BattlePictures::Backdrops(*assets);
    const std::string picked = BackgroundInGameController::NextPick(backdrops);
    std::vector<std::string> templates = BattlePictures::SquadTemplates();
    templates.push_back(picked);
    const std::vector<std::string> wanted = BattlePictures::WorldSprites(*assets, templates);
    // The backdrops not picked this time, which an earlier start's list names when it picked
    // one of them, are left out.
    std::vector<std::string> others;
    for (const std::string& path : backdrops)
        if (path != picked) BattlePictures::SpritesOf(*assets, path, others);
    std::erase_if(asked, [&](const engine::TextureCache::Asked& a) {
        return std::find(others.begin(), others.end(), a.name) != others.end() &&
               std::find(wanted.begin(), wanted.end(), a.name) == wanted.end();
    });
    for (const std::string& name : wanted) {
        engine::TextureCache::Asked sprite = render->SpriteAsked(name, scale);
        if (std::find(asked.begin(), asked.end(), sprite) == asked.end()) asked.push_back(std::move(sprite));
    }
}

// What EnterGame enters: a battle (asked on the command line, or the first battle's tutorial),
// else the home page.
IDScene LoadingPage::NextScene() const {
    if (world().services().Get<LaunchBattle>() != nullptr) return IDScene::Ingame;
    const ManagerGame* match = ManagerGame::Instance();
    return match != nullptr && match->GetIDTutorial() == IDTutorial::Ingame ? IDScene::Ingame : IDScene::Home;
}

void LoadingPage::LoadData() {
    if (SFX* sfx = SFX::Instance()) sfx->Preload();
    onServiceReady_.Invoke("SFX");
    if (ManagerData* data = ManagerData::Instance()) {
        RegisterGameNodeKinds(data->NodeKinds());
        data->LoadData();
        LinkServicesToProfile();
    }
    onServiceReady_.Invoke("ManagerData");
    if (Mediation* mediation = Mediation::Instance()) mediation->Preload();
    onServiceReady_.Invoke("Mediation");
    if (Tracking* tracking = Tracking::Instance()) tracking->Preload();
    onServiceReady_.Invoke("Tracking");
    if (NotificationConsole* reminders = NotificationConsole::Instance()) reminders->Preload();
    onServiceReady_.Invoke("NotificationConsole");
}

// The services read the live profile of the data hub, so pacing, the ads-removed flag and the
// first-start reminder follow it for the whole run.
void LoadingPage::LinkServicesToProfile() {
    auto profile = []() -> const PlayerInfo* {
        const ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
        return data != nullptr ? &data->playerInfo : nullptr;
    };
    ServicesProfile::Set({
        .levelUnlock = [profile] { return profile() ? profile()->LevelUnlock() : 0; },
        .remodeAds = [profile] { return profile() && profile()->RemodeAds(); },
        .timeOpenGame = [profile] { return profile() ? profile()->TimeOpenGame() : 0; },
    });
}

// The battle goes through the home floor's entry, the same start as the entry pages' Start buttons.
bool LoadingPage::EnterAskedBattle(ManagerGame& match) {
    const LaunchBattle* asked = world().services().Get<LaunchBattle>();
    return asked != nullptr && AskedBattleEntry::Start(*asked, match);
}

void LoadingPage::EnterGame() {
    ManagerGame* match = ManagerGame::Instance();
    ManagerScene* scenes = ManagerScene::Instance();
    if (match != nullptr && EnterAskedBattle(*match)) return;
    const bool tutorial = match != nullptr && match->GetIDTutorial() == IDTutorial::Ingame;
    const IDScene next = tutorial ? IDScene::Ingame : IDScene::Home;
    if (tutorial) {
        // The first battle, straight from start-up: the tutorial level with the rewards of the
        // first level in Easy; the rest of the match state keeps its fresh values.
        match->rewardsInGame = match->RewardsLevelCampaign(0, IDGameMode::Easy);
        match->levelSelected = ManagerGame::kTutorialLevel;
    }
    // Without the scene loader (its template is missing, already logged) the scene still loads.
    if (scenes != nullptr) scenes->Load(next);
    else world().scenes().LoadSceneAsync(static_cast<int>(next));
    if (tutorial) match->StartTutorial(IDTutorial::Ingame);
}

}  // namespace game
