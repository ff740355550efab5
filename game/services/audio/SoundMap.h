#pragma once
// The game's sound names mapped onto the synthesised sounds of the sound bank: the text asset
// "Audio/SoundMap" (JSON; kept as .txt because the sound bank renders every .json of the audio
// folder as a recipe). One section per scene player, with that player's fields:
//
//     { "SFXHome": { "sourceMusic": ["music_home"], "sourceAudio": ["button", ...], ... },
//       "SFXInGame": { ... } }
//
// A scene player whose clips are not authored on its scene object takes its section from here.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace game {

class SoundMap {
public:
    static constexpr std::string_view kAssetPath = "Audio/SoundMap";

    SoundMap() = delete;

    // The section of one scene player; nothing (with one error line naming the asset and the
    // problem) when the asset is missing, broken or has no such section.
    static std::optional<nlohmann::json> Section(std::string_view player);
};

}  // namespace game
