#pragma once
// What prices need of the ad mediator: whether a rewarded video is ready, and showing one. The
// mediator registers itself as this World service; prices look it up when they are paid.
//
//     world.services().Set<IRewardVideo>(mediation);
//     if (IRewardVideo* ads = IRewardVideo::Find(); ads && ads->HasRewardVideo()) ...
#include <functional>
#include <string_view>

namespace game {

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;

    virtual bool HasRewardVideo() const = 0;
    // Shows a rewarded video for the placement; `onClosed` gets true when the reward was
    // earned, false when the video was closed early or not shown. Called on the main thread.
    virtual void ShowRewardVideo(std::string_view placement, std::function<void(bool rewarded)> onClosed) = 0;

    // The World's service, or nullptr (no World, or no mediator registered).
    static IRewardVideo* Find();

protected:
    IRewardVideo() = default;
    IRewardVideo(const IRewardVideo&) = default;
    IRewardVideo& operator=(const IRewardVideo&) = default;
};

}  // namespace game
