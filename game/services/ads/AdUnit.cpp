/*
 * Carries an ad unit from request to load, show and the caller's callback. Request() queues
 * RequestStep(), which waits out the retry delay before StartLoad() reaches the subclass's
 * OnRequest(); the network answers through the handlers built by Callbacks(). Load results update
 * retry_ and requesting_, while a close or a failed show queues a stored callback and requests the
 * next ad.
 */
#include "game/services/ads/AdUnit.h"

#include "engine/platform/AdNetwork.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/console/Logs.h"
#include "game/framework/helpers/Network.h"

namespace game {

AdUnit::AdUnit(engine::AdNetwork* network, std::string adUnitId, Type type)
    : network_(network), adUnitId_(std::move(adUnitId)), type_(type), online_(&Network::IsInternetAvaiable) {}

std::string_view AdUnit::TypeName(Type type) {
    switch (type) {
        case Type::Rewarded: return "Rewarded";
        case Type::Interstitial: return "Interstitial";
        case Type::BannerBottom: return "BannerBottom";
        case Type::BannerTop: return "BannerTop";
    }
    return "Unknown";
}

double AdUnit::GetRetryTime(int retry) {
    // Retry 0 waits 2 s and retry 3 waits 20 s; a count past the table's last index, 12, or a
    // negative one waits 600 s.
    if (retry >= 0 && retry < static_cast<int>(retryTimes.size())) return retryTimes[static_cast<std::size_t>(retry)];
    return retryTimes.back();
}

void AdUnit::Request() {
    std::weak_ptr<AdUnit> self = weak_from_this();
    Excutor::Schedule([self] {
        if (auto unit = self.lock()) unit->RequestStep();
    });
}

void AdUnit::RequestStep() {
    if (requesting_.load()) return;
    if (online_ && !online_()) return;  // dropped; the next query or show asks again
    // Stays set through the delay and the load, so requests made meanwhile stop at the first
    // check. Setting it before the online check would leave it set with no load under way to clear
    // it.
    requesting_ = true;
    std::weak_ptr<AdUnit> self = weak_from_this();
    Excutor::Schedule(
        [self] {
            if (auto unit = self.lock()) unit->StartLoad();
        },
        static_cast<float>(GetRetryTime(retry_.load())), true);
}

void AdUnit::StartLoad() {
    if (network_ == nullptr) {
        // With no network no handler will answer, so the flag is cleared here; left set, it would
        // block later requests.
        requesting_ = false;
        Logs::LogErrorFormat("[ADS] {0}: {1}", TypeName(type_), "there is no ad network to load from");
        return;
    }
    OnRequest();
}

void AdUnit::Show(Action complete, Action fail) {
    OnComplete = std::move(complete);
    OnFail = std::move(fail);
    OnShow();
}

void AdUnit::OnAdLoaded() {
    retry_ = 0;
    requesting_ = false;
}

void AdUnit::OnAdFailedToLoad(const std::string& message) {
    // Cleared before Request(), whose step stops at a set flag. The first failure makes retry_ 1,
    // so the next load waits 5 s; the second waits 10 s.
    requesting_ = false;
    ++retry_;
    Logs::LogErrorFormat("[ADS] FailedToLoad {0}: {1}", TypeName(type_), message);
    Request();
}

void AdUnit::OnAdClosed() {
    QueueCallback(true);
    Request();
}

void AdUnit::OnAdFailedToShow(const std::string& message) {
    Logs::LogErrorFormat("[ADS] FailedToShow {0}: {1}", TypeName(type_), message);
    QueueCallback(false);
    Request();
}

void AdUnit::QueueCallback(bool complete) {
    std::weak_ptr<AdUnit> self = weak_from_this();
    Excutor::Schedule([self, complete] {
        auto unit = self.lock();
        if (!unit) return;
        // Chosen when the queued work runs, so the network's thread never reads these fields.
        const Action& callback = complete ? unit->OnComplete : unit->OnFail;
        if (callback) callback();
    });
}

engine::AdCallbacks AdUnit::Callbacks() {
    // Weak, so that the network's handlers don't keep the unit alive; a shared_ptr must already
    // own the unit here.
    std::weak_ptr<AdUnit> self = weak_from_this();
    engine::AdCallbacks callbacks;
    callbacks.loaded = [self](const std::string&) {
        if (auto unit = self.lock()) unit->OnAdLoaded();
    };
    callbacks.failedToLoad = [self](const std::string&, engine::AdError code, const std::string& message) {
        if (auto unit = self.lock())
            unit->OnAdFailedToLoad(std::string(engine::AdNetwork::ErrorName(code)) + ": " + message);
    };
    callbacks.opened = [self](const std::string&) {
        if (auto unit = self.lock()) unit->OnAdOpened();
    };
    callbacks.closed = [self](const std::string&) {
        if (auto unit = self.lock()) unit->OnAdClosed();
    };
    callbacks.rewarded = [self](const std::string&, const engine::AdReward&) {
        if (auto unit = self.lock()) unit->OnAdRewarded();
    };
    callbacks.failedToShow = [self](const std::string&, engine::AdError code, const std::string& message) {
        if (auto unit = self.lock())
            unit->OnAdFailedToShow(std::string(engine::AdNetwork::ErrorName(code)) + ": " + message);
    };
    return callbacks;
}

}  // namespace game
