#pragma once
// The debug console: while enabled it keeps the engine's log lines (the last 1,000) with
// their time and counts them by kind, and holds the state of its on-screen window. Holding the
// screen for 5 s opens the small window in the top right corner; from there it grows to the
// whole screen, shrinks back, hides or clears the list. No game code creates it: it works
// when a scene places an object carrying it.
//
// The window is drawn on its own overlay canvas (above every other canvas, in screen pixels):
// minimised, a 100 x 50 "CONSOLE" button at the top right; as a console, the whole screen less
// 20 on every side with the toggles " COLLAPSE", " NORMAL (n)", " ERROR (n)", " WARNING (n)" on
// top, the lines "time: message" coloured by kind in a scroll list that follows the end, and the
// buttons "MINIMIZE", "HIDE" and "CLEAR" below. The window is built on first show. Presses come
// from the World's engine Input (or the one given to SetInput) each frame: a hold lasts while
// any touch is down. With no input at all, OnPointerDown and OnPointerUp take presses directly.
// The screen follows the World's UiSystem when there is one.
//
// Log lines may arrive from any thread; everything else is main thread only.
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/task/TaskHandle.h"
#include "engine/time/Clock.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Button;
class Input;
class RectTransform;
class SceneObject;
class ScrollRect;
class Task;
class Text;
class Toggle;
}

namespace game {

class IngameConsole : public SingletonFreeAlive<IngameConsole> {
public:
    static constexpr std::size_t kMaxLines = 1000;
    static constexpr double kHoldSeconds = 5.0;

    struct Line {
        std::string time;        // local date and time at receipt
        std::string message;
        std::string stackTrace;  // empty: the engine log carries none
        engine::LogLevel type = engine::LogLevel::Info;
    };

    enum class WindowMode { Hidden, Minimised, Console };
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    IngameConsole();
    ~IngameConsole() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // The clock that stamps the lines (the device clock by default).
    void SetClock(std::shared_ptr<engine::Clock> clock);
    // The screen the window is laid out on (1080 x 1920 until told, or the UiSystem's).
    void SetScreenSize(int width, int height);
    // The input whose touches make the hold (nullptr: the World's Input service).
    void SetInput(const engine::Input* input) { input_ = input; }

    // A press on the screen starts the hold; releasing before 5 s of real time cancels it.
    void OnPointerDown();
    void OnPointerUp();

    // Opens the small window (and sets the font size from the screen).
    void Show();
    // The window's buttons.
    void ButtonConsole();   // "CONSOLE": the whole screen less 20 on every side
    void ButtonMinimize();  // "MINIMIZE": back to the small window
    void ButtonHide();      // "HIDE"
    void ButtonClear();     // "CLEAR": empties the list and the counts

    // The toggles (collapse off, normal and error shown, warning hidden at start).
    bool collapse = false;
    bool showNormal = true;
    bool showError = true;
    bool showWarning = false;

    // " COLLAPSE", " NORMAL (n)", " ERROR (n)", " WARNING (n)".
    std::vector<std::string> ToggleLabels() const;
    // "time: message" for every kept line of a shown kind, oldest first; with collapse on, a
    // line whose message equals the next line's is left out.
    std::vector<std::string> VisibleLines() const;
    std::vector<Line> Lines() const;

    int normalLogCount() const;
    int warningLogCount() const;
    int errorLogCount() const;

    WindowMode windowMode() const { return mode_; }
    Rect windowRect() const { return rect_; }
    int fontSize() const { return fontSize_; }
    // 100 x the number of lines of the shown kinds: the end of the list.
    float scrollPosition() const;

    // The drawn window (built on first show; nullptr before): its canvas object, the
    // "CONSOLE"/"MINIMIZE", "HIDE" and "CLEAR" buttons, the four toggles in label order and the
    // list's row texts (the first shownRowCount() are in use).
    engine::SceneObject* windowCanvas() const;
    engine::Button* sizeButton() const;
    engine::Button* hideButton() const;
    engine::Button* clearButton() const;
    engine::Toggle* toggle(int index) const;
    std::vector<engine::Text*> rowTexts() const;
    int shownRowCount() const { return shownRows_; }

protected:
    void OnAwake() override {}

private:
    // The kept lines; shared with the log sink, which may still be running on another thread
    // for a moment after the console is gone.
    struct Store {
        mutable std::mutex mutex;
        std::deque<Line> lines;
        int normal = 0;
        int warning = 0;
        int error = 0;
        unsigned revision = 0;  // moves on with every change of the lines
        std::shared_ptr<engine::Clock> clock;
        void Receive(engine::LogLevel level, std::string_view text);
        void Count(engine::LogLevel level, int delta);
    };

    bool Shown(engine::LogLevel level) const;
    engine::Task Hold();
    void FollowInput();
    void FollowScreen();
    void BuildWindow();
    void ApplyMode();
    void RefreshWindow();
    unsigned Revision() const;

    std::shared_ptr<Store> store_;
    int sinkId_ = 0;

    bool pressed_ = false;
    engine::TaskHandle hold_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    WindowMode mode_ = WindowMode::Hidden;
    Rect rect_{};
    int fontSize_ = 0;

    const engine::Input* input_ = nullptr;
    engine::Ref<engine::SceneObject> canvas_;
    engine::Ref<engine::RectTransform> window_;
    engine::Ref<engine::RectTransform> full_;  // toggles, list and the lower buttons
    engine::Ref<engine::ScrollRect> scroll_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::Button> sizeButton_, hideButton_, clearButton_;
    engine::Ref<engine::Text> sizeLabel_;
    std::vector<engine::Ref<engine::Toggle>> toggles_;
    std::vector<engine::Ref<engine::Text>> toggleLabels_;
    std::vector<engine::Ref<engine::Text>> rows_;
    int shownRows_ = 0;
    // What the window last showed: redrawn when the lines, the toggles or the size change.
    unsigned drawnRevision_ = ~0u;
    unsigned drawnFlags_ = ~0u;
    int drawnFontSize_ = -1;
};

}  // namespace game
