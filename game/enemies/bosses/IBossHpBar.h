#pragma once
// The boss bar of the battle overlay as bosses see it. The overlay registers its bar as this
// World service; without one a boss fights on and only the bar updates are skipped.
//
//     if (IBossHpBar* bar = IBossHpBar::Find()) bar->Init(1.0f);
namespace game {

class IBossHpBar {
public:
    virtual ~IBossHpBar() = default;
    // Red, shown and filled to `fill` (0..1).
    virtual void Init(float fill) = 0;
    virtual void UpDateInfo(float fill) = 0;
    virtual void SetActive(bool show) = 0;

    // The World's service, or nullptr.
    static IBossHpBar* Find();
};

}  // namespace game
