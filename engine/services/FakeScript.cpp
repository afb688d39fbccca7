/*
 * Lets a fake service answer calls from a script and remember what it was asked. A fake records a
 * call, gets back the Reply chosen for it, and hands that to Answer, which queues the callback
 * through the delivery object.
 */
#include "engine/services/FakeScript.h"

#include "engine/core/Time.h"

namespace engine {

Reply Reply::Fail(ServiceError e) {
    Reply r;
    r.outcome = Outcome::Fail;
    if (e.code == 0) e.code = -1; // a failure always carries a code
    r.error = std::move(e);
    return r;
}

Reply Reply::Never() {
    Reply r;
    r.outcome = Outcome::Never;
    return r;
}

// At least one frame, so that an answer does not arrive inside the call that asked for it.
Reply& Reply::AfterFrames(int n) {
    delay.frames = n < 1 ? 1 : n;
    return *this;
}

Reply& Reply::AfterSeconds(double s) {
    delay.seconds = s;
    return *this;
}

// Counts below 1 become 1; use Never for silence.
Reply& Reply::Times(int n) {
    times = n < 1 ? 1 : n;
    return *this;
}

Reply& Reply::Variant(std::string v) {
    variant = std::move(v);
    return *this;
}

void FakeScript::Script(std::string method, Reply reply) {
    scripts_[std::move(method)].push_back(std::move(reply));
}

void FakeScript::SetDefault(std::string method, Reply reply) {
    defaults_[std::move(method)] = std::move(reply);
}

std::vector<FakeCall> FakeScript::CallsTo(std::string_view method) const {
    std::vector<FakeCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int FakeScript::CallCount(std::string_view method) const {
    int n = 0;
    for (const auto& c : calls_)
        n += c.method == method ? 1 : 0;
    return n;
}

// Searches from the newest call back. The pointer goes into the log, so the next recorded call or
// ClearCalls can invalidate it.
const FakeCall* FakeScript::LastCall(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

// The most specific reply wins: script, then the method's default, then the fallback. With two
// scripted replies and a default, calls one and two use up the scripts in order and the third gets
// the default.
Reply FakeScript::Record(std::string method, std::vector<std::string> args) {
    Reply reply = fallback_;
    if (auto d = defaults_.find(method); d != defaults_.end()) reply = d->second;
    if (auto s = scripts_.find(method); s != scripts_.end() && !s->second.empty()) {
        reply = std::move(s->second.front());
        s->second.pop_front();
    }
    // The name is moved only now, as the lookups above still need it.
    calls_.push_back({std::move(method), std::move(args), Time::frameCount()});
    return reply;
}

// A missing callback for the chosen outcome means nothing is scheduled.
void FakeScript::Answer(const Reply& reply, std::function<void(const Reply&)> onSuccess,
                        std::function<void(const ServiceError&)> onFailure) {
    switch (reply.outcome) {
    case Reply::Outcome::Never:
        return;
    case Reply::Outcome::Succeed:
        // The reply and callback are captured by value because they are used after this function
        // has returned.
        if (onSuccess) delivery_.Repeated([reply, onSuccess] { onSuccess(reply); }, reply.delay, reply.times);
        return;
    case Reply::Outcome::Fail:
        if (onFailure)
            delivery_.Repeated([error = reply.error, onFailure] { onFailure(error); }, reply.delay,
                               reply.times);
        return;
    }
}

} // namespace engine
