#pragma once
// Plays its clip as an effect when it is disabled (an authored object that makes a sound as it
// goes away).
#include "engine/core/Component.h"
#include "engine/json/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

class AutoSound : public engine::Component {
public:
    std::string audioClip;

    void OnDisable() override;
};

ZX_RECORD_FIELDS(AutoSound, audioClip)

}  // namespace game
