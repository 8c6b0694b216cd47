#pragma once
// Passes progress on to a window at most 20 times a second: a long check advances the bar
// thousands of times, and each repaint would cost more than the work between them.

#include <chrono>

#include "model/Progress.h"

class tThrottledProgress : public tProgress {
  public:
    explicit tThrottledProgress(tProgress& shown) : shown_(shown) {}

    void Show() override { shown_.Show(); }
    void Hide() override { shown_.Hide(); }
    void SetText(const std::string& text) override { shown_.SetText(text); }
    void SetMaximum(int maximum) override { shown_.SetMaximum(maximum); }
    // Sets the position at once (the start and the end of the work).
    void SetPosition(int position) override;
    void IncProgressBar() override { Advance(1); }
    void IncProgressBarTen() override { Advance(10); }

    int Position() const { return position_; }
    int Updates() const { return updates_; }

  private:
    void Advance(int steps);

    tProgress& shown_;
    int position_ = 0;
    int updates_ = 0;
    std::chrono::steady_clock::time_point last_{};
};
