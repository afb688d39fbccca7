#pragma once
#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

namespace framework {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

// A thread-safe stack of reusable plain objects. Get makes a new one when the stack is empty; Free resets
// an object and keeps it (the stack is not capped at the preloaded count).
template <class T>
requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class MemoryPool {
public:
    explicit MemoryPool(int maxCount) {
        items_.reserve(static_cast<std::size_t>(maxCount > 0 ? maxCount : 0));
        for (int i = 0; i < maxCount; ++i)
            items_.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Get() {
        std::lock_guard lock(sync_);
        if (items_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(items_.back());
        items_.pop_back();
        return item;
    }

    void Free(std::unique_ptr<T> item) {
        if (!item) return;
        std::lock_guard lock(sync_);
        item->Reset();
        items_.push_back(std::move(item));
    }

    std::size_t Count() const {
        std::lock_guard lock(sync_);
        return items_.size();
    }

private:
    std::vector<std::unique_ptr<T>> items_;
    mutable std::mutex sync_;
};

} // namespace framework
