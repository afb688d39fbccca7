#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks a service raises (an ad loaded, a token arrived). Handlers run in the order they were
// added; one may add or remove handlers while the event is being raised (an added one runs next time).
template <class... Args> class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int id) {
        for (auto& h : handlers_)
            if (h.id == id) h.fn = nullptr;
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& h : handlers_)
            h.fn = nullptr;
        if (raising_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++raising_;
        const std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (handlers_[i].fn) {
                auto fn = handlers_[i].fn; // the handler may remove itself
                fn(args...);
            }
        if (--raising_ == 0) Compact();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& h : handlers_)
            n += h.fn ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    int raising_ = 0;
};

} // namespace engine
