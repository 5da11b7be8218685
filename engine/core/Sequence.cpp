/*
 * Suspending a sequence only records in its promise what it waits for; nothing here resumes it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Time.h"

namespace eng {

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::Wait::Time;
    // Added in double, so a clock at 12.5 with a 0.5 s wait gives 13.0.
    p.resumeAt = Time::timePrecise() + static_cast<double>(seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::Wait::Frame;
    p.resumeFrame = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(Sequence::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::Wait::Until;
    p.until = std::move(pred);
}

}  // namespace eng
