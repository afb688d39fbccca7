/*
 * Reads an authored JSON file into a shared document and hands out nodes that walk it. Open loads
 * the text and passes it to FromText, which parses it and accepts only an object at the top.
 * Failures leave a reader that has a label but no document, so its root is an absent node and
 * later reads fall back quietly. Each node carries its path, which is what error lines report.
 */
#include "shell/datas/AssetReader.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace shell {
namespace {

// A function-local static is built on first use, so the folder is available even to code that runs
// during static initialisation.
std::string& DirectoryStore() {
    static std::string dir = std::string(NINEFOLD_SOURCE_DIR) + "/assets/shell";
    return dir;
}

bool ParseHexColor(std::string_view text, engine::Color& out) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so "#12G456" parses as 0x12
    // without an error code. Comparing `end` rejects it.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Six digits carry no alpha, so an opaque one is appended: 0xFF8000 becomes 0xFF8000FF.
    if (text.size() == 6) value = (value << 8) | 0xFFu;
    out = engine::Color::FromHex(value);
    return true;
}

} // namespace

const std::string& AssetReader::Directory() {
    return DirectoryStore();
}
// Affects later Open calls only; readers already made keep their documents.
void AssetReader::SetDirectory(std::string directory) {
    DirectoryStore() = std::move(directory);
}

AssetReader AssetReader::Open(std::string_view fileName) {
    const std::string path = Directory() + "/" + std::string(fileName);
    std::string text, error;
    // The size limit is the JSON parser's own, so an oversized file is refused before it is
    // parsed.
    if (engine::ReadRegularFile(path, engine::JsonLimits{}.maxBytes, text, error) != engine::FileRead::Ok) {
        AssetReader r;
        r.label_ = std::make_shared<const std::string>(path);
        engine::Debug::LogProblem("{0}: cannot read the asset ({1}); every field uses its default", path,
                                  error);
        return r;
    }
    return FromText(path, text);
}

AssetReader AssetReader::FromText(std::string label, std::string_view text) {
    AssetReader r;
    r.label_ = std::make_shared<const std::string>(std::move(label));
    std::string error;
    auto doc = engine::ParseJson<nlohmann::ordered_json>(text, error);
    if (!doc) {
        engine::Debug::LogProblem("{0}: not valid JSON ({1}); every field uses its default", *r.label_,
                                  error);
        return r;
    }
    if (!doc->is_object()) {
        engine::Debug::LogProblem("{0}: the asset is not a JSON object; every field uses its default",
                                  *r.label_);
        return r;
    }
    r.document_ = std::make_shared<const nlohmann::ordered_json>(std::move(*doc));
    r.ok_ = true;
    return r;
}

// The node holds bare pointers into the label and document. A reader, or a copy sharing them, must
// outlive every node taken from it.
AssetReader::Node AssetReader::root() const {
    return Node(label_.get(), document_.get(), "");
}

// Joins "a" and "b" as "a.b"; the root's empty path adds no leading dot.
std::string AssetReader::Node::Join(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void AssetReader::Node::Error(std::string_view what) const {
    engine::Debug::LogProblem("{0}: field '{1}' {2}; using the default",
                              file_ ? *file_ : std::string("asset"),
                              path_.empty() ? std::string("(root)") : path_, what);
}

// A parent that is not an object also gives an absent child without an error. A member whose value
// is JSON null counts as present, so a typed read of it is reported.
AssetReader::Node AssetReader::Node::Optional(std::string_view key) const {
    if (!value_ || !value_->is_object()) return Node(file_, nullptr, Join(key));
    auto it = value_->find(std::string(key));
    return Node(file_, it == value_->end() ? nullptr : &*it, Join(key));
}

// Reports each fault once, where it occurs. If "a" is missing, root["a"]["b"] logs only "a",
// because the second step starts from an absent node.
AssetReader::Node AssetReader::Node::operator[](std::string_view key) const {
    if (!value_) return Node(file_, nullptr, Join(key));
    if (!value_->is_object()) {
        Error("is not an object");
        return Node(file_, nullptr, Join(key));
    }
    Node child = Optional(key);
    if (!child.present()) child.Error("is missing");
    return child;
}

int AssetReader::Node::AsInt(int defaultValue) const {
    if (!value_) return defaultValue;
    if (const auto v = engine::JsonInt(*value_)) return *v;
    Error("is not a whole number in range");
    return defaultValue;
}

float AssetReader::Node::AsFloat(float defaultValue) const {
    if (!value_) return defaultValue;
    if (value_->is_number()) {
        const double v = value_->get<double>();
        // The range is checked in double before narrowing, as converting an out-of-range double to
        // float is undefined. 1e39 therefore gives the default.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
            return static_cast<float>(v);
        return Error("is not a number in range"), defaultValue;
    }
    Error("is not a number");
    return defaultValue;
}

bool AssetReader::Node::AsBool(bool defaultValue) const {
    if (!value_) return defaultValue;
    if (value_->is_boolean()) return value_->get<bool>();
    Error("is not true or false");
    return defaultValue;
}

std::string AssetReader::Node::AsString(std::string_view defaultValue) const {
    if (!value_) return std::string(defaultValue);
    if (value_->is_string()) return value_->get<std::string>();
    Error("is not a text");
    return std::string(defaultValue);
}

engine::Color AssetReader::Node::AsColor(engine::Color defaultValue) const {
    if (!value_) return defaultValue;
    engine::Color c;
    if (value_->is_string() && ParseHexColor(value_->get_ref<const std::string&>(), c)) return c;
    if (value_->is_array() && (value_->size() == 3 || value_->size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque. Components are not clamped to 0..1.
        float parts[4] = {0, 0, 0, 1};
        bool numbers = true;
        for (std::size_t i = 0; i < value_->size(); ++i) {
            // Once one element fails, `numbers` stays false and the whole colour falls through to
            // the error below, as does a malformed hex string.
            numbers = numbers && (*value_)[i].is_number();
            if (numbers) parts[i] = (*value_)[i].get<float>();
        }
        if (numbers) return {parts[0], parts[1], parts[2], parts[3]};
    }
    Error("is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    return defaultValue;
}

engine::Vector3 AssetReader::Node::AsVector3(engine::Vector3 defaultValue) const {
    if (!value_) return defaultValue;
    if (value_->is_array() && value_->size() == 3 && (*value_)[0].is_number() && (*value_)[1].is_number() &&
        (*value_)[2].is_number())
        return {(*value_)[0].get<float>(), (*value_)[1].get<float>(), (*value_)[2].get<float>()};
    Error("is not three numbers");
    return defaultValue;
}

// Returns a copy, so the result may outlive the reader. Absent gives an empty object silently,
// while a value of another kind is reported first.
nlohmann::ordered_json AssetReader::Node::AsObject() const {
    if (value_ && value_->is_object()) return *value_;
    if (value_) Error("is not an object");
    return nlohmann::ordered_json::object();
}

} // namespace shell
