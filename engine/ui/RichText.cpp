/*
 * Splits marked-up text into runs of uniform style. Parse makes one pass with a current style and
 * a stack of the styles to return to, and flushes the collected text into a run before each style
 * change. ReadTag checks a tag's form, ParseColor and ParseSize check its value, and a tag that
 * fails either check is copied as plain text. Strip joins the text of the runs that Parse gives.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct Named {
    std::string_view name;
    unsigned rgba;
};
// Red is in the top byte and alpha in the lowest. Names must be lower case here, because
// ParseColor lowers its input before comparing and an entry with capitals would never match.
constexpr Named kNamed[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Strips only a matching pair of quotes. The length check keeps a lone quote character from
// counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Color, Bold, Italic, Size };

// Serves as the current look and as a stack entry. On the stack, `kind` is the tag that was
// opened, while the other fields hold the look from before it, ready to be restored.
struct Style {
    TagKind kind;
    std::optional<Color> color;
    float size;
    bool bold, italic;
};

// Reads a tag at text[pos] == '<'. On success sets `closing`, `kind` and `value` and returns its length.
std::size_t ReadTag(std::string_view text, std::size_t pos, bool& closing, TagKind& kind,
                    std::string_view& value) {
    // The first '>' ends the tag, even inside quotes.
    const std::size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return 0;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    // Tag names are matched exactly, so <B> stays literal text, whereas colour names ignore case.
    if (name == "b")
        kind = TagKind::Bold;
    else if (name == "i")
        kind = TagKind::Italic;
    else if (name == "color")
        kind = TagKind::Color;
    else if (name == "size")
        kind = TagKind::Size;
    else
        return 0;
    const bool needsValue = kind == TagKind::Color || kind == TagKind::Size;
    // A closing tag may not contain '='. An opening color or size tag must have a value and b or i
    // must not, so <color> and <b=1> are both rejected.
    if (closing ? eq != std::string_view::npos : needsValue == value.empty()) return 0;
    return end - pos + 1;
}

bool ParseSize(std::string_view v, float base, float& out) {
    if (v.empty()) return false;
    const bool percent = v.back() == '%';
    if (percent) v.remove_suffix(1);
    // std::strtof needs a terminated string, which a view does not guarantee.
    std::string s(v);
    char* endp = nullptr;
    const float f = std::strtof(s.c_str(), &endp);
    // The end pointer rejects trailing characters such as "40px", and the empty check a lone "%".
    // Writing !(f >= 0) rejects NaN as well as negatives, and the upper limit stops infinity.
    if (s.empty() || endp != s.c_str() + s.size() || !(f >= 0) || f > 10000) return false;
    out = percent ? base * f / 100.f : f;
    return true;
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        int d[8];
        // The index is tested before the digit is stored, so a value that is too long fails
        // without writing past the array.
        for (std::size_t i = 0; i < v.size(); ++i)
            if (i >= 8 || (d[i] = Hex(v[i])) < 0) return std::nullopt;
        auto byte = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.f; };
        switch (v.size()) {
        // Short forms double each digit: "#f80" becomes ff, 88, 00, that is 255, 136, 0. Forms
        // without alpha digits are opaque.
        case 3:
            return Color(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), 1.f);
        case 4:
            return Color(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), byte(d[3], d[3]));
        case 6:
            return Color(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), 1.f);
        case 8:
            return Color(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), byte(d[6], d[7]));
        default:
            return std::nullopt;
        }
    }
    std::string lower(v);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNamed)
        if (n.name == lower) return Color::FromHex(n.rgba);
    return std::nullopt;
}

void RichText::Parse(std::string_view text, float baseSize, bool baseBold, bool baseItalic,
                     std::vector<TextRun>& runs) {
    runs.clear();
    std::vector<Style> stack;
    // The kind given here is a placeholder; each stack entry gets its own kind when it is pushed.
    Style cur{TagKind::Bold, std::nullopt, baseSize, baseBold, baseItalic};
    std::string pending;
    // Stamps the pending text with the current style, so it has to run before `cur` changes. Text
    // matching the last run is appended to it, so "a<b></b>c" gives the single run "ac".
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().color == cur.color && runs.back().size == cur.size &&
            runs.back().bold == cur.bold && runs.back().italic == cur.italic) {
            runs.back().text += pending;
        } else {
            runs.push_back({pending, cur.color, cur.size, cur.bold, cur.italic});
        }
        pending.clear();
    };

    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            pending.push_back(text[i++]);
            continue;
        }
        bool closing = false;
        TagKind kind{};
        std::string_view value;
        const std::size_t len = ReadTag(text, i, closing, kind, value);
        bool applied = false;
        if (len > 0 && closing) {
            // Closes the innermost open tag of its kind; tags opened inside it close with it.
            for (std::size_t k = stack.size(); k-- > 0;) {
                if (stack[k].kind != kind) continue;
                flush();
                // Restores the saved look instead of clearing a flag, so </b> in text that is bold
                // by default leaves it bold. In "<b><i>x</b>y" the y has neither style, and a
                // later </i> would be literal.
                cur = stack[k];
                stack.resize(k);
                applied = true;
                break;
            }
        } else if (len > 0) {
            Style next = cur;
            next.kind = kind;
            bool ok = true;
            switch (kind) {
            case TagKind::Bold:
                next.bold = true;
                break;
            case TagKind::Italic:
                next.italic = true;
                break;
            case TagKind::Color:
                next.color = ParseColor(value);
                ok = next.color.has_value();
                break;
            case TagKind::Size:
                // Percentages refer to the base size and not to the enclosing tag's: with base 14,
                // <size=200%> inside <size=40> gives 28.
                ok = ParseSize(value, baseSize, next.size);
                break;
            }
            if (ok) {
                flush();
                Style saved = cur;
                saved.kind = kind;
                stack.push_back(saved);
                cur = next;
                applied = true;
            }
        }
        if (applied) {
            i += len;
        } else {
            // Only the '<' is taken as text, and scanning resumes right after it. In "<<b>" the
            // first '<' is literal and the <b> still works.
            pending.push_back(text[i++]);
        }
    }
    flush();
}

std::string RichText::Strip(std::string_view text) {
    std::vector<TextRun> runs;
    // The size and style arguments don't affect the result, as only the run text is used.
    Parse(text, 14, false, false, runs);
    std::string out;
    for (const TextRun& r : runs)
        out += r.text;
    return out;
}

} // namespace engine
