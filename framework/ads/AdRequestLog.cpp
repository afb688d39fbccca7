/*
 * Keeps a bounded history of ad requests in the current World.
 */
#include "framework/ads/AdRequestLog.h"

namespace framework {

void AdRequestLog::Record(const char* op, AdsType format, const std::string& placement, bool passed) {
    AdRequestLog& log = engine::World::Current().Get<AdRequestLog>();
    // Makes room before adding, so the 101st call drops the first.
    if (log.entries_.size() == kLimit) log.entries_.pop_front();
    log.entries_.push_back({op, format, placement, passed, log.world_.time().frameCount});
}

const std::deque<AdRequestLog::Entry>& AdRequestLog::Entries() {
    // Gives the returned reference something to bind to when the World has no log.
    static const std::deque<Entry> none;
    const AdRequestLog* log = engine::World::Current().Find<AdRequestLog>();
    return log ? log->entries_ : none;
}

} // namespace framework
