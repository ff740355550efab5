#pragma once
// The home scene tests start from a profile past the first battle (HomeStartFixture), booted to
// the home scene at the saved tutorial step and unlocked campaign level a test names, or at the
// usual ones of its file.
#include "integration/HomeStartFixture.h"

template <int UsualLevel>
class HomeBootFixture : public zxtest::HomeStartFixture {
protected:
    void BootHome(int tutorial = 100, int levelUnlock = UsualLevel) { StartHome(tutorial, levelUnlock); }
};
