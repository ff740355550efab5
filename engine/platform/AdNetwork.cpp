/*
 * Turns ad kinds and errors into short fixed names; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "engine/platform/AdNetwork.h"

namespace engine {

std::string_view AdNetwork::KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::RewardedVideo: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

std::string_view AdNetwork::ErrorName(AdError error) {
    switch (error) {
        case AdError::NoFill: return "no fill";
        case AdError::NetworkError: return "network error";
        case AdError::NotReady: return "not ready";
        case AdError::AlreadyShowing: return "already showing";
        case AdError::WrongKind: return "wrong kind";
    }
    return "?";
}

}  // namespace engine
