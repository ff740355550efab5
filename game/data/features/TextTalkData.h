#pragma once
// One tutorial talk: its lines, shown one after another.
#include <string>
#include <vector>
#include "engine/json/JsonRecord.h"

namespace game {

struct TextTalkData {
    int ID() const { return id; }
    const std::vector<std::string>& Talk() const { return talk; }

    int id = 0;
    std::vector<std::string> talk;
};
ZX_RECORD_FIELDS(TextTalkData, id, talk)

}  // namespace game
