/*
 * Translates between key codes and their text names through one constant table, searched from the
 * top in both directions. Going from code to text, the first row for a key wins, so row order
 * decides which name is reported. Going from text to code, both sides pass through Normalise
 * before they are compared, and any row for the key will do.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// One spelling of one key. A key may have several rows, but they must keep the preferred spelling
// on top: Return gives "enter", while "return" is only understood on lookup. A key without a row
// reads as "none" and can't be found by name.
struct KeyName {
    KeyCode key;
    std::string_view name;
};

// First name of a key is its binding-path name; later ones are aliases.
constexpr KeyName kNames[] = {
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Return, "enter"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Escape, "esc"},
    {KeyCode::Space, "space"},
    {KeyCode::Delete, "delete"},
    {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"},
    {KeyCode::End, "end"},
    {KeyCode::PageUp, "pageUp"},
    {KeyCode::PageDown, "pageDown"},
    {KeyCode::Alpha0, "0"},
    {KeyCode::Alpha1, "1"},
    {KeyCode::Alpha2, "2"},
    {KeyCode::Alpha3, "3"},
    {KeyCode::Alpha4, "4"},
    {KeyCode::Alpha5, "5"},
    {KeyCode::Alpha6, "6"},
    {KeyCode::Alpha7, "7"},
    {KeyCode::Alpha8, "8"},
    {KeyCode::Alpha9, "9"},
    {KeyCode::A, "a"},
    {KeyCode::B, "b"},
    {KeyCode::C, "c"},
    {KeyCode::D, "d"},
    {KeyCode::E, "e"},
    {KeyCode::F, "f"},
    {KeyCode::G, "g"},
    {KeyCode::H, "h"},
    {KeyCode::I, "i"},
    {KeyCode::J, "j"},
    {KeyCode::K, "k"},
    {KeyCode::L, "l"},
    {KeyCode::M, "m"},
    {KeyCode::N, "n"},
    {KeyCode::O, "o"},
    {KeyCode::P, "p"},
    {KeyCode::Q, "q"},
    {KeyCode::R, "r"},
    {KeyCode::S, "s"},
    {KeyCode::T, "t"},
    {KeyCode::U, "u"},
    {KeyCode::V, "v"},
    {KeyCode::W, "w"},
    {KeyCode::X, "x"},
    {KeyCode::Y, "y"},
    {KeyCode::Z, "z"},
    {KeyCode::UpArrow, "upArrow"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "downArrow"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "rightArrow"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "leftArrow"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::LeftShift, "leftShift"},
    {KeyCode::LeftShift, "shift"},
    {KeyCode::RightShift, "rightShift"},
    {KeyCode::LeftControl, "leftCtrl"},
    {KeyCode::LeftControl, "leftControl"},
    {KeyCode::LeftControl, "ctrl"},
    {KeyCode::RightControl, "rightCtrl"},
    {KeyCode::RightControl, "rightControl"},
    {KeyCode::LeftAlt, "leftAlt"},
    {KeyCode::LeftAlt, "alt"},
    {KeyCode::RightAlt, "rightAlt"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"},
    {KeyCode::Minus, "minus"},
    {KeyCode::Minus, "-"},
    {KeyCode::Equals, "equals"},
    {KeyCode::Equals, "="},
    {KeyCode::Comma, "comma"},
    {KeyCode::Comma, ","},
    {KeyCode::Period, "period"},
    {KeyCode::Period, "."},
    {KeyCode::Slash, "slash"},
    {KeyCode::Slash, "/"},
    {KeyCode::Semicolon, "semicolon"},
    {KeyCode::Semicolon, ";"},
    {KeyCode::Quote, "quote"},
    {KeyCode::Quote, "'"},
    {KeyCode::LeftBracket, "leftBracket"},
    {KeyCode::LeftBracket, "["},
    {KeyCode::RightBracket, "rightBracket"},
    {KeyCode::RightBracket, "]"},
    {KeyCode::Backslash, "backslash"},
    {KeyCode::Backslash, "\\"},
    {KeyCode::BackQuote, "backquote"},
    {KeyCode::BackQuote, "`"},
    {KeyCode::Mouse0, "mouse0"},
    {KeyCode::Mouse1, "mouse1"},
    {KeyCode::Mouse2, "mouse2"},
};

// Drops blanks and underscores and lowers the case, so "Left Shift", "left_shift" and "leftShift"
// all become "leftshift". Other punctuation stays, since "-" and "=" are names themselves.
std::string Normalise(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == ' ' || c == '_') continue;
        // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can
        // be.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

} // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view KeyCodeName(KeyCode key) {
    for (const auto& n : kNames)
        if (n.key == key) return n.name;
    // KeyCode::None lands here too, and since "none" has no row, looking it up gives None again.
    return "none";
}

// Tries the full name first, then once more without a trailing "arrow". "Left Arrow" matches a row
// directly; "Page Up Arrow" fails as "pageuparrow" and is found as "pageup". The length test
// leaves at least one character and each retry is shorter, so the recursion ends.
KeyCode KeyCodeFromName(std::string_view name) {
    const std::string wanted = Normalise(name);
    // Also covers input made only of blanks or underscores.
    if (wanted.empty()) return KeyCode::None;
    // Table names hold capitals, as in "pageUp", so they need the same treatment as the input.
    for (const auto& n : kNames)
        if (Normalise(n.name) == wanted) return n.key;
    // Window layers name the arrows "Left", "Keypad 4" and so on; strip a trailing " arrow".
    if (wanted.size() > 5 && wanted.ends_with("arrow"))
        return KeyCodeFromName(wanted.substr(0, wanted.size() - 5));
    return KeyCode::None;
}

} // namespace engine
