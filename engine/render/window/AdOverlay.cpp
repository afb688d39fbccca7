/*
 * Turns the state of the simulated ad service into rectangles on the screen, draws them and hands
 * clicks on them back to the service. Drawing and hit testing each work out the layout afresh from
 * the same function, so what is seen and what can be clicked agree without any state kept here. A
 * full-screen ad goes over the banner and MREC: it is drawn after them and tested before them.
 * Without the simulated service nothing is drawn and no click is taken.
 */
#include "engine/render/window/AdOverlay.h"

#include "engine/core/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// Banners are 320 x 50 and MRECs 300 x 250 density-independent units.
Rect ViewRect(const AdViewOverlay& v, float w, float h, float density, float vw, float vh) {
    // The width is held to the screen, the height is not. At density 3 a banner is 960 x 150
    // pixels, and on a screen 1080 wide it starts at x = 60 when centred.
    const float pw = std::min(vw * density, w), ph = vh * density;
    // A view placed by point ignores `position`, and its point is in density-independent units
    // too.
    if (v.atPoint) return {v.x * density, v.y * density, pw, ph};
    // Starts from the centre on both axes, so each case below changes just the axis it moves.
    float x = (w - pw) / 2, y = (h - ph) / 2;
    switch (v.position) {
    case AdViewPosition::TopLeft: x = 0, y = 0; break;
    case AdViewPosition::TopCenter: y = 0; break;
    case AdViewPosition::TopRight: x = w - pw, y = 0; break;
    case AdViewPosition::Centered: break;
    case AdViewPosition::CenterLeft: x = 0; break;
    case AdViewPosition::CenterRight: x = w - pw; break;
    case AdViewPosition::BottomLeft: x = 0, y = h - ph; break;
    case AdViewPosition::BottomCenter: y = h - ph; break;
    case AdViewPosition::BottomRight: x = w - pw, y = h - ph; break;
    }
    return {x, y, pw, ph};
}

SimulatedAdsService* Simulated() {
    // Only the simulated service has a picture to show; drawing never creates one.
    if (!World::TryCurrent() || !World::Current().Find<Services>()) return nullptr;
    return Services::As<SimulatedAdsService>();
}

// Centres one line by its measured width and line height. The text is neither wrapped nor shrunk:
// when it is wider than `r` it sticks out equally on both sides.
void Centred(OverlayList& out, const Font& f, const char* text, Rect r, float size, const Color& c) {
    const float w = f.MeasureWidth(text, size);
    out.AddText(f, text, {r.center().x - w / 2, r.center().y - f.lineHeight() * size / 2}, size, c);
}

const char* FormatTitle(AdFormat f) {
    switch (f) {
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "Welcome back";
    default: return "Sponsored";
    }
}
} // namespace

// Works from its arguments alone, without asking for the screen or the current world. The
// rectangle of something not shown stays at its default, so test the flag before using it.
AdOverlay::Layout AdOverlay::Compute(const SimulatedAdsService& ads, float w, float h, float density) {
    Layout l;
    const FullScreenAdOverlay fs = ads.fullScreen();
    // The smaller ratio wins, so sizes fit both ways: 1 at 1080 x 1920, 0.5 at 540 x 1920.
    const float u = std::min(w / 1080.f, h / 1920.f); // the UI's reference size
    if (fs.showing) {
        l.fullScreen = true;
        l.card = {w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
        l.closable = fs.closable;
        // At 1080 x 1920 this is a 110 pixel square at (930, 40). It is set even while the ad
        // can't be closed, because Draw puts the countdown in the same place.
        const float s = 110 * u;
        l.close = {w - s - 40 * u, 40 * u, s, s};
    }
    const AdViewOverlay& b = ads.bannerView();
    // Click goes by the same flag, so a banner that is hidden or still loading takes no clicks.
    if (b.created && b.loaded && b.visible) {
        l.banner = true;
        l.bannerRect = ViewRect(b, w, h, density, 320, 50);
    }
    const AdViewOverlay& m = ads.mrecView();
    if (m.created && m.loaded && m.visible) {
        l.mrec = true;
        l.mrecRect = ViewRect(m, w, h, density, 300, 250);
    }
    return l;
}

void AdOverlay::Draw(OverlayList& out) {
    SimulatedAdsService* ads = Simulated();
    if (!ads) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Layout l = Compute(*ads, w, h, ads->ScreenDensity());
    const Font& regular = *Font::Default();
    const Font& bold = *Font::Default(true);
    // Must match the scale in Compute, or the text would no longer fit the rectangles laid out
    // there.
    const float u = std::min(w / 1080.f, h / 1920.f);
    // Both sprites are made on the first draw that finds the simulated service, then shared by all
    // later frames.
    static const std::shared_ptr<Sprite> round = Sprite::RoundedRect(24);
    static const std::shared_ptr<Sprite> disc = Sprite::Circle(96);
    const Vector4 ruv = round->uv(), duv = disc->uv();
    // Swaps the two vertical edges of the uv range, as overlay rectangles run from the top down.
    const Vector4 roundUv{ruv.x, ruv.w, ruv.z, ruv.y}, discUv{duv.x, duv.w, duv.z, duv.y};

    const auto view = [&](Rect r, const AdViewOverlay& v, const char* label) {
        // A background with zero alpha counts as not set and gets a dark grey, so the white label
        // stays readable.
        const Color bg = v.background.a > 0 ? v.background : Color{0.12f, 0.12f, 0.14f, 1};
        out.AddRect(r, bg);
        // The highlight along the top edge is at least one pixel thick, so it doesn't vanish in a
        // small window.
        out.AddRect({r.x, r.y, r.width, std::max(1.f, 2 * u)}, {1, 1, 1, 0.25f});
        Centred(out, bold, label, r, std::min(r.height * 0.4f, 48 * u), {1, 1, 1, 0.9f});
    };
    if (l.banner) view(l.bannerRect, ads->bannerView(), "Advertisement");
    if (l.mrec) view(l.mrecRect, ads->mrecView(), "Advertisement");

    if (!l.fullScreen) return;
    const FullScreenAdOverlay fs = ads->fullScreen();
    // Opaque, so the game and any banner or MREC drawn above are hidden.
    out.AddRect({0, 0, w, h}, {0.06f, 0.07f, 0.1f, 1});
    Centred(out, bold, "Advertisement", {0, 60 * u, w, 120 * u}, 64 * u, Color::white());
    out.AddSliced(l.card, {0.98f, 0.75f, 0.2f, 1}, round->texture().get(), roundUv, round->border(), 2 * u);
    Centred(out, bold, FormatTitle(fs.format), {l.card.x, l.card.y, l.card.width, l.card.height * 0.6f}, 90 * u,
            {0.15f, 0.1f, 0.05f, 1});
    // The title is centred at 0.3 of the card's height and this line at 0.65, so the two stay
    // apart although their boxes overlap.
    if (!fs.placement.empty())
        Centred(out, regular, fs.placement.c_str(), {l.card.x, l.card.y + l.card.height * 0.5f, l.card.width,
                l.card.height * 0.3f}, 48 * u, {0.3f, 0.2f, 0.1f, 1});
    if (l.closable) {
        out.AddRect(l.close, {1, 1, 1, 0.95f}, disc->texture().get(), discUv);
        Centred(out, bold, "X", l.close, l.close.height * 0.6f, {0.1f, 0.1f, 0.1f, 1});
    } else {
        char secs[32];
        // Rounded up: 2.1 seconds left reads 3, and 1 stays until the time is used up.
        std::snprintf(secs, sizeof secs, "%d", static_cast<int>(std::ceil(fs.remaining)));
        const Rect badge = l.close;
        out.AddRect(badge, {1, 1, 1, 0.25f}, disc->texture().get(), discUv);
        Centred(out, bold, secs, badge, badge.height * 0.55f, Color::white());
    }
    const char* hint = fs.format == AdFormat::Rewarded ? (l.closable ? "Reward earned" : "Watch to the end for the reward")
                                                       : "Tap the card to visit";
    Centred(out, regular, hint, {0, h * 0.75f, w, 80 * u}, 44 * u, {1, 1, 1, 0.8f});
}

bool AdOverlay::Click(Vector2 p) {
    SimulatedAdsService* ads = Simulated();
    if (!ads) return false;
    const Layout l = Compute(*ads, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                             ads->ScreenDensity());
    if (l.fullScreen) {
        // The close button is tested before the card and counts only once the ad is closable.
        // Until then a click on the countdown outside the card does nothing, but is still taken.
        if (l.closable && l.close.Contains(p)) ads->CloseFullScreenAd();
        else if (l.card.Contains(p)) ads->ClickFullScreenAd();
        return true; // the ad covers the game
    }
    // The MREC goes before the banner because it is drawn later and so lies on top where they
    // overlap.
    if (l.mrec && l.mrecRect.Contains(p)) {
        ads->ClickMRec();
        return true;
    }
    if (l.banner && l.bannerRect.Contains(p)) {
        ads->ClickBanner();
        return true;
    }
    return false;
}

bool AdOverlay::Covering() {
    SimulatedAdsService* ads = Simulated();
    return ads && ads->fullScreen().showing;
}

} // namespace engine
