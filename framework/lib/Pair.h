#pragma once
#include <cstdint>
#include <utility>

namespace framework {

// A key and a value, both default-constructed by the empty form.
template <class T1, class T2> class Pair {
public:
    Pair() = default;
    Pair(T1 key, T2 value) : _key(std::move(key)), _value(std::move(value)) {}

    const T1& Key() const { return _key; }
    void SetKey(T1 key) { _key = std::move(key); }
    const T2& Value() const { return _value; }
    void SetValue(T2 value) { _value = std::move(value); }

    bool operator==(const Pair&) const = default;

private:
    T1 _key{};
    T2 _value{};
};

class PairIntLong : public Pair<int, std::int64_t> {
public:
    using Pair<int, std::int64_t>::Pair;
};

} // namespace framework
