#pragma once
// A drop-in effect: Play plays the clip once at full scale through the sound service.
#include "engine/json/JsonRecord.h"
#include "game/services/audio/SoundItem.h"

#include <nlohmann/json.hpp>

namespace game {

class SoundEffect : public SoundItem {
public:
    void Play() override;
    void Stop() override {}
};

ZX_RECORD_FIELDS(SoundEffect, audioClip, autoPlay)

}  // namespace game
