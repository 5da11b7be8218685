#pragma once
// Timed sequences as C++20 coroutines. A component starts one with
// startSequence(); its first step runs at once. Inside, `co_await wait(s)` waits
// s seconds of scaled game time (it stands still while the time scale is 0),
// `co_await nextFrame()` waits for the next frame, and
// `co_await waitUntil(pred)` checks pred once a frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

using SequenceId = std::uint64_t;

class Sequence {
public:
    struct promise_type {
        enum class Wait { None, Time, Frame, Until };
        Wait wait = Wait::None;
        double resumeAt = 0;            // game clock
        std::uint64_t resumeFrame = 0;  // frame count
        std::function<bool()> until;
        bool done = false;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> pred) { return {std::move(pred)}; }

}  // namespace eng
