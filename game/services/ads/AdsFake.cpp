/*
 * Draws the ad network's current state as a full-screen cover and two banner strips. LateUpdate()
 * polls the network each frame, has Build() create the objects the first time something must show,
 * and then only switches them on or off and rewrites the texts. The close control sends its click
 * back to the network, and the cover goes once a later poll finds no active ad. The query methods
 * read the built objects, so they check first that these exist.
 */
#include "game/services/ads/AdsFake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/BannerAdUnit.h"
#include "game/services/ads/Mediation.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const engine::Color kCover{0.02f, 0.02f, 0.05f, 0.96f};
const engine::Color kCaption{0.91f, 0.96f, 1.0f, 1.0f};
const engine::Color kDim{0.62f, 0.72f, 0.86f, 1.0f};
const engine::Color kCloseFill{0.20f, 0.24f, 0.34f, 1.0f};
const engine::Color kBanner{0.12f, 0.14f, 0.22f, 0.96f};

// The cast holds because the object is created with a RectTransform as its transform.
engine::RectTransform& Child(engine::SceneObject& parent, const char* name) {
    return static_cast<engine::RectTransform&>(parent.world().CreateObject<engine::RectTransform>(name, &parent).transform());
}

// Anchors on the parent's opposite corners with zero offsets keep the rectangle equal to the
// parent at whatever size it has.
void Stretch(engine::RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

// A line of text across the cover, `y` above (or below) its middle.
engine::Text& Line(engine::SceneObject& parent, const char* name, float y, float height, int size, engine::Color colour) {
    engine::RectTransform& rt = Child(parent, name);
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors already span the parent's width, so a width delta of 0 means full width;
    // vertically they meet in one point, so the delta is the height itself.
    rt.SetSizeDelta({0, height});
    rt.SetAnchoredPosition({0, y});
    engine::Text& text = rt.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetBold(true);
    text.SetColor(colour);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    // Text takes no touches, leaving them to the image behind it, such as the close control's.
    text.SetRaycastTarget(false);
    text.SetRichText(false);
    return text;
}

engine::SceneObject& Banner(engine::SceneObject& parent, const char* name, bool top) {
    engine::RectTransform& rt = Child(parent, name);
    const float edge = top ? 1.0f : 0.0f;
    rt.SetAnchors({0, edge}, {1, edge});
    // The pivot lies on the same edge as the anchors, so the strip's 150 units extend inward; a
    // centred pivot would put 75 of them off the screen.
    rt.SetPivot({0.5f, edge});
    rt.SetSizeDelta({0, 150});
    rt.SetAnchoredPosition({0, 0});
    rt.gameObject().AddComponent<engine::Image>().SetColor(kBanner);
    engine::Text& text = Line(rt.gameObject(), "Caption", 0, 150, 54, kDim);
    // Line() anchors its text to the parent's middle, so the caption is anchored again to fill the
    // strip. The size delta must then drop to 0: the 150 left from Line() would add to the strip's
    // own 150 and make 300.
    static_cast<engine::RectTransform&>(text.transform()).SetAnchors({0, 0}, {1, 1});
    static_cast<engine::RectTransform&>(text.transform()).SetSizeDelta({0, 0});
    text.SetText("AD BANNER");
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

}  // namespace

// Looked up on each call, so a network set later is picked up; callers check the result for null.
engine::AdNetwork* AdsFake::Network() const {
    if (network_ != nullptr) return network_;
    return world().services().Get<engine::AdNetwork>();
}

void AdsFake::Build() {
    // LateUpdate() calls this on every frame that has something to show, and the canvas reference
    // limits the building to the first.
    if (canvas_) return;
    engine::RectTransform& root = Child(gameObject(), "AdCanvas");
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    engine::CanvasScaler& scaler = root.gameObject().AddComponent<engine::CanvasScaler>();
    // The sizes and offsets in this layout, such as the 150 of a banner strip, are measured
    // against this resolution.
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    root.gameObject().AddComponent<engine::GraphicRaycaster>();
    canvas_ = root.gameObject();

    // The full-screen ad: an opaque cover that catches every touch.
    engine::RectTransform& cover = Child(root.gameObject(), "Ad");
    Stretch(cover);
    cover.gameObject().AddComponent<engine::Image>().SetColor(kCover);
    cover_ = cover.gameObject();
    Line(cover.gameObject(), "Title", 140, 320, 260, kCaption).SetText("AD");
    kind_ = Line(cover.gameObject(), "Kind", -80, 90, 56, kDim);
    countdown_ = Line(cover.gameObject(), "Countdown", -220, 150, 110, kCaption);

    engine::RectTransform& close = Child(cover.gameObject(), "Close");
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetSizeDelta({150, 150});
    // Anchor and pivot are both the top right corner, so the square ends 40 units from the right
    // edge and 60 below the top.
    close.SetAnchoredPosition({-40, -60});
    close.gameObject().AddComponent<engine::Image>().SetColor(kCloseFill);
    engine::Text& cross = Line(close.gameObject(), "Label", 0, 150, 90, kCaption);
    static_cast<engine::RectTransform&>(cross.transform()).SetAnchors({0, 0}, {1, 1});
    static_cast<engine::RectTransform&>(cross.transform()).SetSizeDelta({0, 0});
    cross.SetText("X");
    engine::Button& button = close.gameObject().AddComponent<engine::Button>();
    button.onClick().AddListener([this] {
        // The network is fetched at the click, not captured when the control is built.
        if (engine::AdNetwork* network = Network()) network->Close();
    }, *this);
    close_ = button;

    bannerTop_ = Banner(root.gameObject(), "BannerTop", true);
    bannerBottom_ = Banner(root.gameObject(), "BannerBottom", false);
}

void AdsFake::LateUpdate() {
    engine::AdNetwork* network = Network();
    const std::optional<engine::AdOverlay> ad = network != nullptr ? network->ActiveAd() : std::nullopt;

    bool top = false, bottom = false;
    if (network != nullptr && Mediation::Initialized()) {
        const Mediation* mediation = Mediation::Instance();
        top = mediation->adsBannerTop && network->IsBannerVisible(mediation->adsBannerTop->AdUnitId());
        bottom = mediation->adsBannerBottom && network->IsBannerVisible(mediation->adsBannerBottom->AdUnitId());
    }
    // With nothing to show, an existing canvas is hidden and none is built. The children keep
    // their own active flags, so the queries below test activeInHierarchy(), which a hidden canvas
    // turns false.
    if (!ad && !top && !bottom) {
        if (engine::SceneObject* canvas = canvas_.Get()) canvas->SetActive(false);
        return;
    }
    Build();
    canvas_->SetActive(true);
    bannerTop_->SetActive(top);
    bannerBottom_->SetActive(bottom);
    cover_->SetActive(ad.has_value());
    // A banner alone needs no more; the cover is already off and its texts can stay as they were.
    if (!ad) return;
    kind_->SetText(ad->kind == engine::AdKind::RewardedVideo ? "REWARDED VIDEO" : "INTERSTITIAL");
    // Rounded up, so 4.2 s left reads "5" and 0.3 s reads "1"; a negative remainder is held at 0.
    // Once the ad can close, the text is empty.
    countdown_->SetText(ad->canClose ? std::string()
                                     : std::to_string(static_cast<int>(std::ceil(std::max(ad->secondsLeft, 0.0)))));
    close_->gameObject().SetActive(ad->canClose);
}

engine::Button* AdsFake::closeButton() const { return close_.Get(); }

bool AdsFake::AdShown() const { return cover_ && cover_->activeInHierarchy(); }

// Gives the last text set, even while the cover is hidden; empty before the first build.
std::string AdsFake::CountdownText() const { return countdown_ ? countdown_->text() : std::string(); }

bool AdsFake::CloseShown() const { return close_ && close_->gameObject().activeInHierarchy(); }

bool AdsFake::BannerShown(bool top) const {
    const engine::Ref<engine::SceneObject>& banner = top ? bannerTop_ : bannerBottom_;
    return banner && banner->activeInHierarchy();
}

}  // namespace game
