/*
 * Collects log lines into a bounded store and offers them as a filtered text window. A log sink
 * fills the store while the component is enabled; holding the pointer down for kHoldSeconds opens
 * the window minimised, and the Button methods switch its mode. Lines, counters and clock sit in
 * Store behind one mutex, so readers see counts that match the lines.
 */
#include "game/framework/IngameConsole.h"

#include "engine/log/CompositeFormat.h"
#include "engine/task/Task.h"

#include <algorithm>

namespace game {

IngameConsole::IngameConsole() : store_(std::make_shared<Store>()) {
    store_->clock = std::make_shared<engine::SystemClock>();
}

IngameConsole::~IngameConsole() {
    // Covers destruction without a preceding OnDisable.
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
}

void IngameConsole::OnEnable() {
    if (sinkId_ == 0) {
        // The sink captures the shared store, not this, so the store stays alive for as long as
        // the sink does, even if the console is gone.
        sinkId_ = engine::Log::AddSink(
            [store = store_](engine::LogLevel level, std::string_view line) { store->Receive(level, line); });
    }
}

void IngameConsole::OnDisable() {
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
    sinkId_ = 0;
    // A press that began before disabling must not count as held later.
    pressed_ = false;
}

void IngameConsole::SetClock(std::shared_ptr<engine::Clock> clock) {
    if (!clock) return;
    std::lock_guard lock(store_->mutex);
    store_->clock = std::move(clock);
}

void IngameConsole::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void IngameConsole::Store::Receive(engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    const engine::CivilTime t = engine::CivilFromTicks(clock->Now());
    Line line;
    line.time = engine::Compose("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", t.year, t.month, t.day, t.hour,
                                t.minute, t.second);
    line.message = std::string(text);
    line.type = level;
    // The new line is counted before the trim, so with kMaxLines already kept, one comes in and
    // the oldest goes out.
    Count(level, 1);
    lines.push_back(std::move(line));
    while (lines.size() > kMaxLines) {
        // The counts tell how many kept lines there are of each kind.
        Count(lines.front().type, -1);
        lines.pop_front();
    }
}

void IngameConsole::Store::Count(engine::LogLevel level, int delta) {
    switch (level) {
        case engine::LogLevel::Warning: warning += delta; break;
        case engine::LogLevel::Debug:
        case engine::LogLevel::Info: normal += delta; break;
        case engine::LogLevel::Error: error += delta; break;
    }
}

bool IngameConsole::Shown(engine::LogLevel level) const {
    switch (level) {
        case engine::LogLevel::Warning: return showWarning;
        case engine::LogLevel::Debug:
        case engine::LogLevel::Info: return showNormal;
        case engine::LogLevel::Error: return showError;
    }
    return false;
}

void IngameConsole::OnPointerDown() {
    if (!isActiveAndEnabled()) return;
    pressed_ = true;
    // A second press restarts the wait instead of running two at once.
    hold_.Stop();
    hold_ = StartTask(Hold());
}

void IngameConsole::OnPointerUp() {
    pressed_ = false;
    hold_.Stop();
}

engine::Task IngameConsole::Hold() {
    co_await engine::WaitRealtime(kHoldSeconds);
    if (pressed_) Show();
}

void IngameConsole::Show() {
    // Scaled by the shorter side of the screen: 720 gives 17 and 1440 gives 34.
    fontSize_ = std::min(screenWidth_, screenHeight_) * 17 / 720;
    ButtonMinimize();
}

void IngameConsole::ButtonConsole() {
    mode_ = WindowMode::Console;
    rect_ = {20, 20, screenWidth_ - 40, screenHeight_ - 40};
}

void IngameConsole::ButtonMinimize() {
    mode_ = WindowMode::Minimised;
    // Puts the small box 20 in from the right: a width of 1280 gives x = 1160 and a right edge of
    // 1260.
    rect_ = {screenWidth_ - 20 - 100, 20, 100, 50};
}

void IngameConsole::ButtonHide() { mode_ = WindowMode::Hidden; }

void IngameConsole::ButtonClear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
    // The counters describe the kept lines, so they go to zero with them.
    store_->normal = store_->warning = store_->error = 0;
}

std::vector<std::string> IngameConsole::ToggleLabels() const {
    std::lock_guard lock(store_->mutex);
    return {" COLLAPSE", engine::Compose(" NORMAL ({0})", store_->normal),
            engine::Compose(" ERROR ({0})", store_->error), engine::Compose(" WARNING ({0})", store_->warning)};
}

std::vector<std::string> IngameConsole::VisibleLines() const {
    std::lock_guard lock(store_->mutex);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < store_->lines.size(); ++i) {
        const Line& line = store_->lines[i];
        // Of a run of equal neighbours only the last is kept, so its time is the latest: A, A, B
        // shows A, B. Neighbours are compared before the kind filter, so a hidden line between two
        // equal ones keeps both.
        if (collapse && i + 1 < store_->lines.size() && store_->lines[i + 1].message == line.message) continue;
        if (!Shown(line.type)) continue;
        out.push_back(engine::Compose("{0}: {1}", line.time, line.message));
    }
    return out;
}

std::vector<IngameConsole::Line> IngameConsole::Lines() const {
    std::lock_guard lock(store_->mutex);
    return {store_->lines.begin(), store_->lines.end()};
}

int IngameConsole::normalLogCount() const {
    std::lock_guard lock(store_->mutex);
    return store_->normal;
}
int IngameConsole::warningLogCount() const {
    std::lock_guard lock(store_->mutex);
    return store_->warning;
}
int IngameConsole::errorLogCount() const {
    std::lock_guard lock(store_->mutex);
    return store_->error;
}

float IngameConsole::scrollPosition() const {
    std::lock_guard lock(store_->mutex);
    std::size_t shown = 0;
    // Counts what passes the kind filter, without regard to collapse: three such lines give 300.
    for (const Line& line : store_->lines) shown += Shown(line.type) ? 1 : 0;
    return 100.0f * static_cast<float>(shown);
}

}  // namespace game
