#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The integer-list format of the saves: decimal values joined by single commas, no spaces, no trailing
// comma ("3,0,12"); an empty or missing list is the empty text.
class PrefsListExtension {
public:
    static void SetListInt(std::string_view key, const std::vector<int>* intList);
    static void SetListInt(std::string_view key, const std::vector<int>& intList) {
        SetListInt(key, &intList);
    }
    // None for an empty or missing text. A piece that is not a 32-bit decimal integer (surrounding spaces
    // and a sign allowed) is skipped with the error "GetListInt error : parse to int failed : " and the
    // piece.
    static std::optional<std::vector<int>> GetListInt(std::string_view key);

    static std::string Format(const std::vector<int>& values);
    // Calls onPiece(value) for each piece that parses and onBad(piece) for each that does not.
    template <class Good, class Bad> static void Split(std::string_view text, Good&& onPiece, Bad&& onBad) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            const std::string_view piece =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            if (const auto v = ParseInt(piece))
                onPiece(*v);
            else
                onBad(piece);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    // A 32-bit decimal integer with optional surrounding white space and one leading sign.
    static std::optional<int> ParseInt(std::string_view piece);
};

} // namespace shell
