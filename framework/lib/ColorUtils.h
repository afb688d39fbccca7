/*
 * Gives the interface its shared palette as compile-time constants, so no object has to be created
 * and no start-up order matters. Static constexpr members are implicitly inline, so many sources
 * can include the header without clashing definitions. The colours are opaque except for Faded,
 * Shown2, UIBg and the two rain colours, whose alpha is below 1.
 */
#pragma once
#include "engine/core/Math.h"

namespace framework {

// Preset colours of the interface (red, green, blue, alpha in 0..1).
struct ColorUtils {
    using Color = engine::Color;
    static constexpr Color Yellow{1.f, 0.9216f, 0.0157f, 1.f};
    static constexpr Color Orange{1.f, 0.7529f, 0.f, 1.f};
    static constexpr Color Red{1.f, 0.f, 0.f, 1.f};
    // White with zero alpha. It differs from Shown in alpha alone, so blending from one to the
    // other changes opacity without shifting the hue.
    static constexpr Color Faded{1.f, 1.f, 1.f, 0.f};
    static constexpr Color Shown{1.f, 1.f, 1.f, 1.f};
    static constexpr Color Shown2{1.f, 1.f, 1.f, 0.5f};
    // Black at 0.8 alpha: under ordinary alpha blending, a fifth of what lies behind still shows
    // through.
    static constexpr Color UIBg{0.f, 0.f, 0.f, 0.8f};
    static constexpr Color DisableButton{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr Color ClickedButton{0.7f, 0.7f, 0.7f, 1.f};
    static constexpr Color TextOrange{1.f, 0.5647f, 0.f, 1.f};
    static constexpr Color TextLightBlue{0.4f, 0.8f, 1.f, 1.f};
    static constexpr Color TextGreen{0.2f, 0.8f, 0.2f, 1.f};
    static constexpr Color TextBlue{0.1f, 0.45f, 0.9f, 1.f};
    static constexpr Color TextUpgrade{0.3f, 1.f, 0.3f, 1.f};
    static constexpr Color TextReset{1.f, 0.3f, 0.3f, 1.f};
    static constexpr Color ColorGreenLevelUp{0.35f, 0.85f, 0.2f, 1.f};
    static constexpr Color ColorPurpleVip{0.6f, 0.3f, 0.9f, 1.f};
    // Close to TextOrange and OrangeLucky but not equal: green is 0.55 here, 0.5647 and 0.6 there,
    // so they are not interchangeable.
    static constexpr Color ColorOrange{1.f, 0.55f, 0.1f, 1.f};
    // Shares its alpha, 0.3059, with ColorRainEnd, so a linear blend between the two keeps a
    // constant opacity.
    static constexpr Color ColorRainStart{0.1765f, 0.7569f, 0.7020f, 0.3059f};
    static constexpr Color ColorRainEnd{0.1451f, 0.6784f, 0.8667f, 0.3059f};
    static constexpr Color TextPink{1.f, 0.45f, 0.75f, 1.f};
    static constexpr Color NormalLeague{0.75f, 0.75f, 0.75f, 1.f};
    static constexpr Color BronzeLeague{0.8f, 0.5f, 0.2f, 1.f};
    static constexpr Color SilverLeague{0.85f, 0.87f, 0.9f, 1.f};
    static constexpr Color GoldLeague{1.f, 0.84f, 0.f, 1.f};
    static constexpr Color CloudLock{0.6f, 0.6f, 0.65f, 1.f};
    static constexpr Color CloudHalloween{0.55f, 0.35f, 0.6f, 1.f};
    static constexpr Color CloudMorning{1.f, 0.95f, 0.85f, 1.f};
    static constexpr Color CloudNight{0.3f, 0.35f, 0.55f, 1.f};
    static constexpr Color CloudButFloor{0.85f, 0.9f, 1.f, 1.f};
    // The four Win colours from here on have red as their strongest channel; the four Lose colours
    // after them, with the same name stems, have blue.
    static constexpr Color BannerBottomWin{0.95f, 0.6f, 0.1f, 1.f};
    static constexpr Color BannerTopWin{1.f, 0.8f, 0.2f, 1.f};
    static constexpr Color BarSpinWin{1.f, 0.9f, 0.4f, 1.f};
    static constexpr Color XGoldWin{1.f, 0.95f, 0.3f, 1.f};
    static constexpr Color BannerBottomLose{0.35f, 0.4f, 0.5f, 1.f};
    static constexpr Color BannerTopLose{0.5f, 0.55f, 0.65f, 1.f};
    static constexpr Color BarSpinLose{0.6f, 0.65f, 0.75f, 1.f};
    static constexpr Color XGoldLose{0.8f, 0.8f, 0.85f, 1.f};
    static constexpr Color DailyClose{0.55f, 0.55f, 0.55f, 1.f};
    static constexpr Color Daily{1.f, 0.85f, 0.3f, 1.f};
    static constexpr Color Slot{0.9f, 0.9f, 0.95f, 1.f};
    static constexpr Color YellowLucky{1.f, 0.9f, 0.2f, 1.f};
    static constexpr Color OrangeLucky{1.f, 0.6f, 0.1f, 1.f};
    static constexpr Color RedLucky{0.9f, 0.2f, 0.15f, 1.f};
    static constexpr Color WinXGoldItem{1.f, 0.85f, 0.25f, 1.f};
    static constexpr Color LoseXGoldItem{0.7f, 0.7f, 0.75f, 1.f};
    static constexpr Color BgLoseXGoldItem{0.3f, 0.3f, 0.35f, 1.f};
};

} // namespace framework
