#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/ServiceTypes.h"

#include <deque>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a fake answers one call. Success, failure and silence, on a later frame or after some seconds, once
// or twice. Build with the static makers and chain: Reply::Fail({3, "no fill"}).AfterFrames(5).
struct Reply {
    enum class Outcome { Succeed, Fail, Never };

    Outcome outcome = Outcome::Succeed;
    ServiceError error;
    Delay delay;
    int times = 1;
    // A fake-specific shade of success (each fake documents the ones it knows, e.g. "no-reward").
    std::string variant;

    static Reply Succeed() { return {}; }
    static Reply Fail(ServiceError e);
    static Reply Never();
    Reply& AfterFrames(int n);
    Reply& AfterSeconds(double s);
    Reply& Twice() { return Times(2); }
    Reply& Times(int n);
    Reply& Variant(std::string v);
};

// One call a fake received.
struct FakeCall {
    std::string method;
    std::vector<std::string> args;
    int frame = 0;
};

// The part every fake shares: the scripted replies per method and the record of every call.
// The call log is for tests; nothing in it is ever written to the platform log.
class FakeScript {
public:
    // The next call of `method` that has no earlier script answers with `reply`.
    void Script(std::string method, Reply reply);
    // What calls of `method` answer once their scripts are used up (default: succeed on the next frame).
    void SetDefault(std::string method, Reply reply);
    // The same for every method that has no default of its own.
    void SetDefault(Reply reply) { fallback_ = std::move(reply); }

    const std::vector<FakeCall>& calls() const { return calls_; }
    std::vector<FakeCall> CallsTo(std::string_view method) const;
    int CallCount(std::string_view method) const;
    const FakeCall* LastCall(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

    // Records the call and returns how it is to be answered.
    template <class... A> Reply Call(std::string method, const A&... args) {
        return Record(std::move(method), {ToArg(args)...});
    }
    // The same with the arguments already as text.
    Reply CallWith(std::string method, std::vector<std::string> args) {
        return Record(std::move(method), std::move(args));
    }
    // Schedules the answer: `onSuccess` or `onFailure(error)` as the reply says, through the main-thread
    // queue, never now.
    void Answer(const Reply& reply, std::function<void(const Reply&)> onSuccess,
                std::function<void(const ServiceError&)> onFailure = nullptr);
    // For tests that need a callback sequence no script covers: `fn` runs on a later frame like any answer.
    void Later(std::function<void()> fn, Delay delay = {}) { delivery_.Later(std::move(fn), delay); }

private:
    Reply Record(std::string method, std::vector<std::string> args);
    static std::string ToArg(const std::string& s) { return s; }
    static std::string ToArg(const char* s) { return s; }
    static std::string ToArg(bool b) { return b ? "true" : "false"; }
    template <class T> static std::string ToArg(const T& v) { return fmt::format("{}", v); }

    std::map<std::string, std::deque<Reply>, std::less<>> scripts_;
    std::map<std::string, Reply, std::less<>> defaults_;
    Reply fallback_;
    std::vector<FakeCall> calls_;
    ServiceDelivery delivery_;
};

} // namespace engine
