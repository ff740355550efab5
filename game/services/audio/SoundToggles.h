#pragma once
// The music, effects and vibration toggles of the settings and pause panels: each starts at its
// stored switch and writes a change back to it.
//
//     SoundToggles::Bind(sliderMusic_.Get(), sliderSound_.Get(), sliderVibration_.Get());
//
// A missing toggle is skipped.
namespace game {
class SliderChangeOnOff;
}

namespace game::SoundToggles {

void Bind(SliderChangeOnOff* music, SliderChangeOnOff* sound, SliderChangeOnOff* vibration);

}  // namespace game::SoundToggles
