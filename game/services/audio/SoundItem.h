#pragma once
// The base of the drop-in sound components of authored scene objects: a clip and when it plays
// by itself (autoPlay): never, when the object is created, when the scene starts it, or each
// time it is enabled.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace game {

class SoundItem : public engine::Component {
public:
    enum class AutoPlay : std::int32_t { None = 0, OnAwake = 1, OnStart = 2, OnEnable = 3 };

    std::string audioClip;
    AutoPlay autoPlay = AutoPlay::None;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
