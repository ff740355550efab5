#pragma once
// The first-win record of one difficulty of one level: whether it has been won, and the attempts
// counted until the first win (the winning one included).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/SaturatingAdd.h"

namespace game {

struct FirtWinData {
    FirtWinData() = default;
    explicit FirtWinData(EnumDefine::IDGameMode mode) : id(mode) {}

    EnumDefine::IDGameMode ID() const { return id; }
    // Adds `value` to the count while the difficulty has not been won; returns the count.
    int Upcount(int value) {
        if (!win) count = SaturatingAdd(count, value);
        return count;
    }
    // The first time: won, and one more attempt counted. Later calls change nothing.
    int Win() {
        if (!win) {
            win = true;
            ++count;
        }
        return count;
    }

    EnumDefine::IDGameMode id = EnumDefine::IDGameMode::Easy;
    bool win = false;
    int count = 0;
};
ZX_RECORD_FIELDS(FirtWinData, id, win, count)

}  // namespace game
