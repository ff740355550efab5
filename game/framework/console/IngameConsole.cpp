/*
 * Collects log lines in a shared store and shows them in a window built when it is first opened. A
 * log sink fills the store under its mutex while the console is enabled. Holding a touch for
 * kHoldSeconds opens the window minimised, and its buttons then switch modes through ApplyMode.
 * Each new line and each clear raises the store's revision; RefreshWindow, called by ApplyMode and
 * LateUpdate, redraws when the revision, the toggles, the mode or the font size differ from what
 * was last drawn.
 */
#include "game/framework/console/IngameConsole.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/CompositeFormat.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace game {

IngameConsole::IngameConsole() : store_(std::make_shared<Store>()) {
    store_->clock = std::make_shared<engine::SystemClock>();
}

IngameConsole::~IngameConsole() {
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
}

void IngameConsole::OnEnable() {
    if (sinkId_ == 0) {
        // The sink captures the shared store and not the console, so a line being delivered while
        // the console is destroyed still has a live store to go to.
        sinkId_ = engine::Log::AddSink(
            [store = store_](engine::LogLevel level, std::string_view line) { store->Receive(level, line); });
    }
}

void IngameConsole::OnDisable() {
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
    sinkId_ = 0;
    // A Hold still waiting finds this false when it wakes and does not open the window.
    pressed_ = false;
}

void IngameConsole::SetClock(std::shared_ptr<engine::Clock> clock) {
    if (!clock) return;
    // Receive reads the clock under the same mutex, so it is not swapped in the middle of stamping
    // a line.
    std::lock_guard lock(store_->mutex);
    store_->clock = std::move(clock);
}

void IngameConsole::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

// Stamps, counts and appends one line under the lock, so readers see the counts, the lines and the
// revision agree.
void IngameConsole::Store::Receive(engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    const engine::CivilTime t = engine::CivilFromTicks(clock->Now());
    Line line;
    line.time = engine::Compose("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", t.year, t.month, t.day, t.hour,
                                t.minute, t.second);
    line.message = std::string(text);
    line.type = level;
    Count(level, 1);
    ++revision;
    lines.push_back(std::move(line));
    // Drops the oldest lines beyond kMaxLines, which also bounds the number of row widgets the
    // window can need.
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

// Debug lines share the toggle and the count of Info lines, here and in Count.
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
    // A new press starts the wait afresh, so two short taps do not add up to one hold.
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

// Sets the font from the shorter screen side in whole numbers, 17 at 720 and 25 at 1080 (25.5 cut
// down). It is worked out here only, before ButtonMinimize lays the window out with it.
void IngameConsole::Show() {
    fontSize_ = std::min(screenWidth_, screenHeight_) * 17 / 720;
    ButtonMinimize();
}

void IngameConsole::ButtonConsole() {
    mode_ = WindowMode::Console;
    // Leaves a margin of 20 on each side: a 1080 by 1920 screen gives a window of 1040 by 1880.
    rect_ = {20, 20, screenWidth_ - 40, screenHeight_ - 40};
    ApplyMode();
}

void IngameConsole::ButtonMinimize() {
    mode_ = WindowMode::Minimised;
    // Sits 20 in from the right and top edges: on a screen 1080 wide x is 960 and the window ends
    // at 1060.
    rect_ = {screenWidth_ - 20 - 100, 20, 100, 50};
    ApplyMode();
}

void IngameConsole::ButtonHide() {
    mode_ = WindowMode::Hidden;
    ApplyMode();
}

void IngameConsole::ButtonClear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
    store_->normal = store_->warning = store_->error = 0;
    // The revision goes up here too and is never set back, so an emptied list differs from the one
    // last drawn and gets redrawn.
    ++store_->revision;
}

std::vector<std::string> IngameConsole::ToggleLabels() const {
    std::lock_guard lock(store_->mutex);
    // The order matches the toggles made in BuildWindow, as RefreshWindow pairs labels and toggles
    // by index.
    return {" COLLAPSE", engine::Compose(" NORMAL ({0})", store_->normal),
            engine::Compose(" ERROR ({0})", store_->error), engine::Compose(" WARNING ({0})", store_->warning)};
}

std::vector<std::string> IngameConsole::VisibleLines() const {
    std::lock_guard lock(store_->mutex);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < store_->lines.size(); ++i) {
        const Line& line = store_->lines[i];
        // Collapse compares each line with the next stored one, before the kind filter, and keeps
        // the last of a run: A, A, B, A gives A, B, A, with the time of the second A.
        // RefreshWindow applies the same rule and has to stay in step.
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
    for (const Line& line : store_->lines) shown += Shown(line.type) ? 1 : 0;
    // Each stored line of a shown kind counts 100, so three such lines give 300.
    return 100.0f * static_cast<float>(shown);
}

unsigned IngameConsole::Revision() const {
    std::lock_guard lock(store_->mutex);
    return store_->revision;
}

// ---- input and screen ----

void IngameConsole::Update() {
    // The screen size comes first, so a window opened by this frame's input uses the current size.
    FollowScreen();
    FollowInput();
}

void IngameConsole::FollowInput() {
    const engine::Input* input = input_ != nullptr ? input_ : world().services().Get<engine::Input>();
    if (input == nullptr) return;
    bool held = false;
    // One touch that has not ended is enough to count as held, so a second finger neither restarts
    // nor ends the hold.
    for (const engine::Touch& touch : input->Touches()) held = held || touch.phase != engine::TouchPhase::Ended;
    // Acts only when the held state changes; calling OnPointerDown every frame would restart the
    // wait and it would never finish.
    if (held && !pressed_) OnPointerDown();
    else if (!held && pressed_) OnPointerUp();
}

void IngameConsole::FollowScreen() {
    const engine::UiSystem* ui = world().services().Get<engine::UiSystem>();
    if (ui == nullptr) return;
    const engine::SizeI screen = ui->screenSize();
    // Without this check the window would be laid out again every frame.
    if (screen.w == screenWidth_ && screen.h == screenHeight_) return;
    SetScreenSize(screen.w, screen.h);
    // An open window keeps its place on the new screen.
    if (mode_ == WindowMode::Console) ButtonConsole();
    else if (mode_ == WindowMode::Minimised) ButtonMinimize();
}

// ---- the drawn window ----

namespace {

const engine::Color kBackground{0.05f, 0.06f, 0.10f, 0.88f};
const engine::Color kControl{0.20f, 0.24f, 0.34f, 1.0f};
const engine::Color kCheck{0.45f, 0.85f, 1.0f, 1.0f};
const engine::Color kBox{0.02f, 0.03f, 0.06f, 1.0f};

engine::Color ColourOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return {1.0f, 0.82f, 0.29f, 1.0f};
        case engine::LogLevel::Error: return {1.0f, 0.36f, 0.36f, 1.0f};
        case engine::LogLevel::Debug:
        case engine::LogLevel::Info: break;
    }
    return engine::Color::White();
}

constexpr int kSmallFont = 12;

// The cast is unchecked, so it may be used only on objects created with a RectTransform, as Child
// makes them.
engine::RectTransform& RT(engine::SceneObject& o) { return static_cast<engine::RectTransform&>(o.transform()); }
engine::RectTransform& RT(engine::Transform& t) { return static_cast<engine::RectTransform&>(t); }

engine::RectTransform& Child(engine::SceneObject& parent, const char* name) {
    return RT(parent.world().CreateObject<engine::RectTransform>(name, &parent));
}

// A cell of a row of controls: anchored along x by fractions of the parent, `height` tall,
// `offset` in from the parent's top or bottom edge, with a small gap between neighbours.
void Place(engine::RectTransform& rt, float xMin, float xMax, bool top, float offset, float height) {
    const float edge = top ? 1.0f : 0.0f;
    rt.SetAnchors({xMin, edge}, {xMax, edge});
    rt.SetPivot({0.5f, edge});
    // The width is the anchored span less 8, which leaves 4 free on each side and 8 between
    // neighbours.
    rt.SetSizeDelta({-8.0f, height});
    // The pivot lies on the chosen edge and y points up, so an inset from the top is negative and
    // one from the bottom positive.
    rt.SetAnchoredPosition({0.0f, top ? -offset : offset});
}

void Stretch(engine::RectTransform& rt, float left = 0, float bottom = 0, float right = 0, float top = 0) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({left, bottom});
    // The right and top insets are negated because the maximum offset is measured from the
    // parent's top right corner.
    rt.SetOffsetMax({-right, -top});
}

engine::Text& Label(engine::RectTransform& parent, const char* name, engine::Alignment alignment) {
    engine::RectTransform& rt = Child(parent.gameObject(), name);
    Stretch(rt);
    engine::Text& text = rt.gameObject().AddComponent<engine::Text>();
    text.SetAlignment(alignment);
    // Touches pass through the caption to the control behind it.
    text.SetRaycastTarget(false);
    text.SetRichText(false);
    text.SetWrap(false);
    return text;
}

}  // namespace

void IngameConsole::BuildWindow() {
    // The window is built once; later openings reuse it, and canvas_ being set marks it as built.
    if (canvas_) return;
    engine::RectTransform& root = Child(gameObject(), "ConsoleCanvas");
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(32000);  // above every page and notice
    root.gameObject().AddComponent<engine::GraphicRaycaster>();
    canvas_ = root.gameObject();

    engine::RectTransform& window = Child(root.gameObject(), "Window");
    // Anchored and pivoted at the top left, to match rect_, whose origin is the screen's top left
    // corner.
    window.SetAnchors({0, 1}, {0, 1});
    window.SetPivot({0, 1});
    window.gameObject().AddComponent<engine::Image>().SetColor(kBackground);
    window_ = window;

    auto makeButton = [&](engine::RectTransform& parent, const char* name, const char* caption,
                          engine::Ref<engine::Text>* label) -> engine::Button& {
        engine::RectTransform& rt = Child(parent.gameObject(), name);
        rt.gameObject().AddComponent<engine::Image>().SetColor(kControl);
        engine::Text& text = Label(rt, "Label", engine::Alignment::MiddleCenter);
        text.SetText(caption);
        if (label != nullptr) *label = text;
        return rt.gameObject().AddComponent<engine::Button>();
    };

    engine::RectTransform& full = Child(window.gameObject(), "Console");
    Stretch(full, 10, 10, 10, 10);
    full_ = full;

    // The toggles along the top.
    const char* names[] = {"Collapse", "Normal", "Error", "Warning"};
    // This order is shared with the names above, with ToggleLabels and with the flags array in
    // RefreshWindow; change all of them together.
    bool* flags[] = {&collapse, &showNormal, &showError, &showWarning};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform& rt = Child(full.gameObject(), names[i]);
        rt.gameObject().AddComponent<engine::Image>().SetColor(kControl);
        engine::RectTransform& box = Child(rt.gameObject(), "Box");
        box.SetAnchors({0, 0.5f}, {0, 0.5f});
        box.SetPivot({0, 0.5f});
        box.gameObject().AddComponent<engine::Image>().SetColor(kBox);
        // The box and the check ignore touches so that a tap on them lands on the toggle's own
        // background.
        box.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
        engine::RectTransform& check = Child(box.gameObject(), "Check");
        Stretch(check, 3, 3, 3, 3);
        check.gameObject().AddComponent<engine::Image>().SetColor(kCheck);
        check.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
        engine::Text& text = Label(rt, "Label", engine::Alignment::MiddleLeft);
        toggleLabels_.push_back(text);
        engine::Toggle& toggle = rt.gameObject().AddComponent<engine::Toggle>();
        toggle.SetGraphic(check.gameObject().GetComponent<engine::Image>());
        // Set without notifying, and before the listener is added, as the flag already holds this
        // value.
        toggle.SetIsOnWithoutNotify(*flags[i]);
        // The array is local to this method, so the listener copies the pointer to the member and
        // does not refer to the array.
        bool* flag = flags[i];
        toggle.onValueChanged().AddListener([flag](bool on) { *flag = on; }, *this);
        toggles_.push_back(toggle);
    }

    // The list: a clipped scroll view whose content grows with its rows.
    engine::RectTransform& list = Child(full.gameObject(), "List");
    list.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.35f});
    list.gameObject().AddComponent<engine::RectMask>();
    engine::ScrollRect& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform& content = Child(list.gameObject(), "Content");
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top the content grows downwards as rows are added.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    engine::VerticalLayoutGroup& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({8, 8, 4, 4});
    column.SetChildControl(0, true);
    column.SetChildControl(1, true);
    column.SetChildForceExpand(0, true);
    column.SetChildForceExpand(1, false);
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(1, engine::ContentSizeFitter::Fit::PreferredSize);
    scroll.SetContent(&content);
    scroll_ = scroll;
    content_ = content;

    // The buttons along the bottom; the first one also fills the minimised window.
    engine::Button& size = makeButton(window, "SizeButton", "CONSOLE", &sizeLabel_);
    size.onClick().AddListener([this] { mode_ == WindowMode::Console ? ButtonMinimize() : ButtonConsole(); }, *this);
    sizeButton_ = size;
    engine::Button& hide = makeButton(full, "HideButton", "HIDE", nullptr);
    hide.onClick().AddListener([this] { ButtonHide(); }, *this);
    hideButton_ = hide;
    engine::Button& clear = makeButton(full, "ClearButton", "CLEAR", nullptr);
    clear.onClick().AddListener([this] { ButtonClear(); }, *this);
    clearButton_ = clear;
}

// Brings the widgets in line with mode_ and rect_, which the caller sets first. Hiding returns
// before BuildWindow, so a console never opened creates no widgets.
void IngameConsole::ApplyMode() {
    if (mode_ == WindowMode::Hidden) {
        if (engine::SceneObject* canvas = canvas_.Get()) canvas->SetActive(false);
        return;
    }
    BuildWindow();
    canvas_->SetActive(true);
    window_->SetSizeDelta({static_cast<float>(rect_.width), static_cast<float>(rect_.height)});
    // rect_ counts y downwards from the top while the anchored position counts upwards, hence the
    // minus sign.
    window_->SetAnchoredPosition({static_cast<float>(rect_.x), static_cast<float>(-rect_.y)});
    const bool console = mode_ == WindowMode::Console;
    full_->gameObject().SetActive(console);
    sizeLabel_->SetText(console ? "MINIMIZE" : "CONSOLE");
    engine::RectTransform& size = RT(sizeButton_->gameObject());
    if (console) {
        // Placed like the buttons inside the padded console area.
        const float row = static_cast<float>(fontSize_) * 2.0f;
        size.SetAnchors({0, 0}, {1.0f / 3.0f, 0});
        size.SetPivot({0.5f, 0});
        size.SetSizeDelta({-28.0f, row});
        // The 10 equals the bottom inset of the console area, so this button stands level with
        // HIDE and CLEAR. In a window 1040 wide it runs from 20 to about 339, and HIDE starts at
        // 354.
        size.SetAnchoredPosition({6.0f, 10.0f});
    } else {
        Stretch(size, 4, 4, 4, 4);
    }
    // Show never yields a negative size, so -1 cannot match and RefreshWindow does not take its
    // early return.
    drawnFontSize_ = -1;  // lay the controls out again
    RefreshWindow();
}

void IngameConsole::LateUpdate() {
    if (mode_ != WindowMode::Hidden) RefreshWindow();
}

// Syncs the toggles on each call while the window is open, then does the costly work only for what
// changed: layout when the font size differs, and captions and rows when anything does.
void IngameConsole::RefreshWindow() {
    if (!canvas_ || mode_ == WindowMode::Hidden) return;
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        bool* flags[] = {&collapse, &showNormal, &showError, &showWarning};
        // Picks up flags changed by code and not by a tap; notifying would only write the same
        // value back.
        if (engine::Toggle* toggle = toggles_[i].Get()) toggle->SetIsOnWithoutNotify(*flags[i]);
    }
    // Packs the toggles and the mode into one number to compare: collapse, normal lines and the
    // full console give 1 + 2 + 16 = 19.
    const unsigned flags = (collapse ? 1u : 0u) | (showNormal ? 2u : 0u) | (showError ? 4u : 0u) |
                           (showWarning ? 8u : 0u) | (mode_ == WindowMode::Console ? 16u : 0u);
    // Read before the lines are copied. A line that arrives in between is drawn now, but the older
    // revision is remembered, so the next refresh draws again and none is missed.
    const unsigned revision = Revision();
    const bool resized = drawnFontSize_ != fontSize_;
    if (!resized && revision == drawnRevision_ && flags == drawnFlags_) return;

    const float font = static_cast<float>(std::max(fontSize_, 1));
    const float row = font * 2.0f;
    // The small window is 100 pixels wide whatever the screen: its caption stays small enough.
    sizeLabel_->SetFontSize(mode_ == WindowMode::Console ? std::max(fontSize_, 1) : std::clamp(fontSize_, 1, kSmallFont));
    if (resized) {
        // The toggles two by two on top, three buttons across the bottom, the list between.
        constexpr float kGap = 6.0f;
        for (std::size_t i = 0; i < toggles_.size(); ++i) {
            const float column = static_cast<float>(i % 2) * 0.5f;
            engine::RectTransform& rt = RT(toggles_[i]->gameObject());
            // With a font size of 25 a row is 50 tall, so toggle 3 goes in the right half, 56
            // below the top.
            Place(rt, column, column + 0.5f, true, static_cast<float>(i / 2) * (row + kGap), row);
            // The toggle's graphic is the check mark, whose parent is the box made in BuildWindow.
            engine::RectTransform& box = RT(*toggles_[i]->graphic()->transform().parent());
            box.SetSizeDelta({font, font});
            box.SetAnchoredPosition({font * 0.4f, 0});
            toggleLabels_[i]->SetFontSize(fontSize_);
            // The box starts at 0.4 of the font size and is 1.0 wide, so the text begins at 1.4,
            // right at its edge; the space that opens each label makes the gap.
            toggleLabels_[i]->SetMargins({font * 1.4f, 0, 0, 0});
        }
        // The first third of the bottom row is left for the size button, which ApplyMode places.
        Place(RT(hideButton_->gameObject()), 1.0f / 3.0f, 2.0f / 3.0f, false, 0.0f, row);
        Place(RT(clearButton_->gameObject()), 2.0f / 3.0f, 1.0f, false, 0.0f, row);
        for (engine::Button* b : {hideButton_.Get(), clearButton_.Get()})
            b->gameObject().GetComponentInChildren<engine::Text>(/*includeInactive=*/true)->SetFontSize(fontSize_);
        // Leaves room for the button row below and two toggle rows above, each with 10 to spare: a
        // font size of 25 gives insets of 60 and 116.
        Stretch(RT(scroll_->gameObject()), 0, row + 10.0f, 0, 2.0f * row + kGap + 10.0f);
        for (const auto& text : rows_)
            if (text) text->SetFontSize(fontSize_);
        drawnFontSize_ = fontSize_;
    }
    const std::vector<std::string> labels = ToggleLabels();
    for (std::size_t i = 0; i < toggleLabels_.size() && i < labels.size(); ++i) toggleLabels_[i]->SetText(labels[i]);

    if (mode_ == WindowMode::Console) {
        // The shown lines, with their kinds, in the rows (made as needed, spare ones hidden).
        std::vector<std::pair<std::string, engine::LogLevel>> shown;
        {
            // The lock covers only the copying of the text. It is released before any widget is
            // touched, so log lines need not wait for the drawing.
            std::lock_guard lock(store_->mutex);
            const auto& lines = store_->lines;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (collapse && i + 1 < lines.size() && lines[i + 1].message == lines[i].message) continue;
                if (!Shown(lines[i].type)) continue;
                shown.emplace_back(engine::Compose("{0}: {1}", lines[i].time, lines[i].message), lines[i].type);
            }
        }
        // Rows are kept for reuse and not removed, so the number of widgets follows the longest
        // list shown so far.
        while (rows_.size() < shown.size()) {
            engine::RectTransform& rt = Child(content_->gameObject(), "Line");
            engine::Text& text = rt.gameObject().AddComponent<engine::Text>();
            text.SetRichText(false);
            text.SetRaycastTarget(false);
            // The layout pass above sets the font only on rows that existed then, so a new row
            // needs its own.
            text.SetFontSize(std::max(fontSize_, 1));
            rows_.push_back(text);
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            engine::Text* text = rows_[i].Get();
            if (text == nullptr) continue;
            const bool used = i < shown.size();
            text->gameObject().SetActive(used);
            if (!used) continue;
            text->SetText(shown[i].first);
            text->SetColor(ColourOf(shown[i].second));
        }
        shownRows_ = static_cast<int>(shown.size());
        // A pure change of layout keeps the reader's scroll position, while new lines, a clear, a
        // switched toggle or a change of mode moves the list to its end.
        if (revision != drawnRevision_ || flags != drawnFlags_) {
            content_->MarkLayoutDirty();
            scroll_->SetVerticalNormalizedPosition(0.0f);  // follow the end of the list
        }
    }
    // Remembered while minimised too, although the rows were not filled; the mode bit in the flags
    // differs on return to the full console, so they are filled then.
    drawnRevision_ = revision;
    drawnFlags_ = flags;
}

engine::SceneObject* IngameConsole::windowCanvas() const { return canvas_.Get(); }
engine::Button* IngameConsole::sizeButton() const { return sizeButton_.Get(); }
engine::Button* IngameConsole::hideButton() const { return hideButton_.Get(); }
engine::Button* IngameConsole::clearButton() const { return clearButton_.Get(); }
// The index follows the order of BuildWindow: 0 collapse, 1 normal, 2 error, 3 warning. Any other
// index, or a window not built yet, gives nullptr.
engine::Toggle* IngameConsole::toggle(int index) const {
    return index >= 0 && index < static_cast<int>(toggles_.size()) ? toggles_[index].Get() : nullptr;
}
// Includes the hidden spare rows; the first shownRows_ of them held lines at the last redraw of
// the full console.
std::vector<engine::Text*> IngameConsole::rowTexts() const {
    std::vector<engine::Text*> out;
    for (const auto& ref : rows_)
        if (engine::Text* text = ref.Get()) out.push_back(text);
    return out;
}

}  // namespace game
