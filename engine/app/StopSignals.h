#pragma once
// The quit signals (SIGTERM, SIGINT, SIGHUP) turned into a stop request, for the run's frame
// loop to see between frames: the frame in progress finishes and the run ends as a window's
// close does, with the quit save. While a StopSignals object lives its handlers are installed;
// the ones before come back when it goes. A second signal of the same kind while the run is
// stopping acts as the system's default (the handler is reset on delivery), so a stop that
// hangs can still be forced.
//
//     StopSignals signals;
//     while (!signals.Raised()) RunFrame();
//     Log::Info("stopped by {}", StopSignals::Name(signals.Signal()));
#include <csignal>

namespace engine {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether a quit signal arrived since the handlers went in.
    bool Raised() const;
    // The signal that arrived (0 when none).
    int Signal() const;
    // "SIGTERM", "SIGINT" or "SIGHUP" ("a signal" for any other).
    static const char* Name(int signal);

private:
    struct sigaction previous_[3] = {};
};

}  // namespace engine
