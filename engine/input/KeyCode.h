#pragma once
#include <string_view>

namespace engine {

// Keys and mouse buttons, named as the platform names them.
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, BackQuote,
    Mouse0, Mouse1, Mouse2,
    Count
};

// Names as binding paths write them ("space", "w", "leftArrow", "leftShift", "1", "enter"). Lookup is
// case-insensitive and ignores blanks and underscores, so window key names ("Left Shift") resolve too.
std::string_view KeyCodeName(KeyCode key);
KeyCode KeyCodeFromName(std::string_view name); // KeyCode::None when unknown

} // namespace engine
