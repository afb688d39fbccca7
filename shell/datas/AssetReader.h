#pragma once
#include "shell/datas/EnumNames.h"

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// One authored JSON asset and the reads of its fields. A missing or malformed file, a missing field or a
// field of the wrong kind is an error line naming the file and the field's path; the read then gives the
// caller's default, so a bad asset never stops the game.
class AssetReader {
public:
    class Node;

    // Reads `fileName` from the shell's asset folder.
    static AssetReader Open(std::string_view fileName);
    // Reads text that stands for a file of that label (tests, tools).
    static AssetReader FromText(std::string label, std::string_view text);

    // The folder the shell's assets are read from: the source tree's assets/shell unless set.
    static const std::string& Directory();
    static void SetDirectory(std::string directory);

    bool ok() const { return ok_; }
    const std::string& label() const { return *label_; }
    Node root() const;

    // A place in the document. Reads below a node that is absent give their defaults silently: the absent
    // node was reported where it went missing.
    class Node {
    public:
        bool present() const { return value_ != nullptr; }
        const std::string& path() const { return path_; }

        // A member that must be there.
        Node operator[](std::string_view key) const;
        // A member that may be left out (absent without a word).
        Node Optional(std::string_view key) const;

        int Int(std::string_view key, int defaultValue) const { return (*this)[key].AsInt(defaultValue); }
        float Float(std::string_view key, float defaultValue) const {
            return (*this)[key].AsFloat(defaultValue);
        }
        bool Bool(std::string_view key, bool defaultValue) const { return (*this)[key].AsBool(defaultValue); }
        std::string String(std::string_view key, std::string_view defaultValue) const {
            return (*this)[key].AsString(defaultValue);
        }
        engine::Color ColorValue(std::string_view key, engine::Color defaultValue) const {
            return (*this)[key].AsColor(defaultValue);
        }
        engine::Vector3 Vector(std::string_view key, engine::Vector3 defaultValue) const {
            return (*this)[key].AsVector3(defaultValue);
        }

        int AsInt(int defaultValue) const;
        float AsFloat(float defaultValue) const;
        bool AsBool(bool defaultValue) const;
        std::string AsString(std::string_view defaultValue) const;
        // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
        engine::Color AsColor(engine::Color defaultValue) const;
        engine::Vector3 AsVector3(engine::Vector3 defaultValue) const;
        // The JSON object as authored, for data that a mode reads itself; an empty object when absent.
        nlohmann::ordered_json AsObject() const;
        // The enumeration value named by this text.
        template <class E> std::optional<E> AsEnum() const {
            if (!value_) return std::nullopt;
            if (value_->is_string())
                if (auto e = ParseEnum<E>(value_->get_ref<const std::string&>())) return e;
            Error("does not name a known value");
            return std::nullopt;
        }

        // Calls fn(Node) for each element of an array.
        template <class F> void Elements(F&& fn) const {
            if (!value_) return;
            if (!value_->is_array()) return Error("is not a list");
            for (std::size_t i = 0; i < value_->size(); ++i)
                fn(Node(file_, &(*value_)[i], path_ + "[" + std::to_string(i) + "]"));
        }
        // Calls fn(name, Node) for each member of an object, in file order.
        template <class F> void Members(F&& fn) const {
            if (!value_) return;
            if (!value_->is_object()) return Error("is not an object");
            for (auto it = value_->begin(); it != value_->end(); ++it)
                fn(std::string_view(it.key()), Node(file_, &it.value(), Join(it.key())));
        }

        // Members keyed by the names of an enumeration's values: fn(value, Node) for each; a member of
        // another name is reported as not being `what` ("a mode name").
        template <class E, class F> void EnumMembers(std::string_view what, F&& fn) const {
            Members([&](std::string_view name, const Node& n) {
                if (const auto value = ParseEnum<E>(name))
                    fn(*value, n);
                else
                    n.Error("is not " + std::string(what));
            });
        }

        // An error about this node, for checks of the caller's own (duplicates, ranges).
        void Error(std::string_view what) const;

    private:
        friend class AssetReader;
        Node(const std::string* file, const nlohmann::ordered_json* value, std::string path)
            : file_(file), value_(value), path_(std::move(path)) {}
        std::string Join(std::string_view key) const;

        const std::string* file_ = nullptr;
        const nlohmann::ordered_json* value_ = nullptr;
        std::string path_;
    };

private:
    AssetReader() = default;
    std::shared_ptr<const std::string> label_;
    std::shared_ptr<const nlohmann::ordered_json> document_;
    bool ok_ = false;
};

} // namespace shell
