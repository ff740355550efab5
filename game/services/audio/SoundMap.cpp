/*
 * Loads the sound map text, parses it and returns a copy of one player's section. Nothing is
 * cached, so every call parses the whole asset again.
 */
#include "game/services/audio/SoundMap.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/GameServices.h"

#include <string>

namespace game {

std::optional<nlohmann::json> SoundMap::Section(std::string_view player) {
    engine::AssetDatabase* assets = GameServices::Assets();
    const std::string* text = assets ? assets->LoadText(kAssetPath) : nullptr;
    if (text == nullptr) {
        engine::Log::Error("[SFX] {}: the sound map is missing; {} keeps no clips", kAssetPath, player);
        return std::nullopt;
    }
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("[SFX] {}: not a JSON object; {} keeps no clips", kAssetPath, player);
        return std::nullopt;
    }
    auto section = parsed.find(std::string(player));
    if (section == parsed.end() || !section->is_object()) {
        engine::Log::Error("[SFX] {}: field \"{}\" is missing or not an object", kAssetPath, player);
        return std::nullopt;
    }
    // Copied out, because parsed is destroyed on return.
    return *section;
}

}  // namespace game
