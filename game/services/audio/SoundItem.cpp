/*
 * Each engine callback plays only for its own autoPlay value, so None never starts by itself.
 */
#include "game/services/audio/SoundItem.h"

namespace game {

void SoundItem::Awake() {
    if (autoPlay == AutoPlay::OnAwake) Play();
}

void SoundItem::Start() {
    if (autoPlay == AutoPlay::OnStart) Play();
}

void SoundItem::OnEnable() {
    if (autoPlay == AutoPlay::OnEnable) Play();
}

}  // namespace game
