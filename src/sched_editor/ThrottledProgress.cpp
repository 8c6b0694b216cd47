/*
 * Advance always adds its steps to position_, but passes the position on only when at least 50 ms
 * have passed since the last SetPosition. SetPosition itself restarts that clock.
 */
#include "sched_editor/ThrottledProgress.h"

void tThrottledProgress::SetPosition(int position) {
    position_ = position;
    shown_.SetPosition(position);
    ++updates_;
    last_ = std::chrono::steady_clock::now();
}

void tThrottledProgress::Advance(int steps) {
    position_ += steps;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ >= std::chrono::milliseconds(50)) {
        SetPosition(position_);
    }
}
