/*
 * Formats both table messages in one place, so callers pass only the key already turned into text.
 */
#include "game/data/saves/TableLog.h"

#include "engine/log/Log.h"

namespace game {

void TableLog::NotExist(std::string_view keyText) {
    engine::Log::Error("[Datastage] Item {} Not Exist.", keyText);
}

void TableLog::Exist(std::string_view keyText) {
    engine::Log::Error("[Datastage] Item {} Exist.", keyText);
}

}  // namespace game
