#pragma once
// SkeletonExtention: the skeleton calls the game makes on its animated objects (ships, bosses,
// notices, effects), null-safe: a missing skeleton logs an error and changes nothing.
//
//     const float length = SkeletonExtention::SetAnimation(boss, "attack", false);
//     SkeletonExtention::SetSkin(ship, "gold");
//     SkeletonExtention::SetSkeletonDataAsset(preview, "Skeletons/Drone", "idle");
#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimator;
}

namespace game {

class SkeletonExtention {
public:
    SkeletonExtention() = delete;

    // Plays the animation on the first track, looped or once; its length in seconds (0 without
    // a skeleton or for an unknown animation).
    static float SetAnimation(engine::SkeletonAnimator* skeleton, std::string_view name, bool loop);
    // Wears the named skin from the setup pose, refreshed at once.
    static void SetSkin(engine::SkeletonAnimator* skeleton, std::string_view skin);
    // Gives the skeleton other animation data, starting with the named animation looping.
    static void SetSkeletonDataAsset(engine::SkeletonAnimator* skeleton, const std::string& asset,
                                     const std::string& animation);
};

}  // namespace game
