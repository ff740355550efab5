// The World-service lookups of the economy's outside links (ads, match state, notices, icons).
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/core/ICollectedItems.h"
#include "game/data/core/IMatchState.h"
#include "game/data/core/INoticeBoard.h"
#include "game/services/ads/IRewardVideo.h"
#include "game/framework/widgets/TextNotify.h"

#include <string>

namespace game {

namespace {
template <class T>
T* FindService() {
    engine::World* world = engine::World::TryCurrent();
    return world == nullptr ? nullptr : world->services().Get<T>();
}

// The persistent notice of the scenes (TextNotify) as the notice board.
class TextNotifyBoard final : public INoticeBoard {
public:
    void ShowNotify(std::string_view text, NoticeType type, float time, float minY, float distance) override {
        if (TextNotify* notice = TextNotify::Instance())
            notice->ShowNotify(std::string(text), static_cast<game::NoticeType>(type), time, minY, distance);
    }
};
}  // namespace

IRewardVideo* IRewardVideo::Find() { return FindService<IRewardVideo>(); }
IMatchState* IMatchState::Find() { return FindService<IMatchState>(); }
// A registered board wins; otherwise the scenes' TextNotify, once one has woken.
INoticeBoard* INoticeBoard::Find() {
    if (INoticeBoard* board = FindService<INoticeBoard>()) return board;
    static TextNotifyBoard textNotify;  // stateless: forwards to the singleton
    return TextNotify::Initialized() ? &textNotify : nullptr;
}
ICollectedItems* ICollectedItems::Find() { return FindService<ICollectedItems>(); }

std::pair<std::string, std::string> IMatchState::ModeAndLevel(bool isGamePlay) {
    const IMatchState* match = isGamePlay ? Find() : nullptr;
    if (match == nullptr) return {"Null", "Null"};
    return {EnumNames::Text(match->CurrentGameType()), std::to_string(match->SelectedLevel() + 1)};
}

void INoticeBoard::Show(std::string_view text) {
    if (INoticeBoard* board = Find()) board->ShowNotify(text, NoticeType::Notice, 2.0f, -100.0f, 100.0f);
    else engine::Log::Info("[Notice] {}", text);
}

}  // namespace game
