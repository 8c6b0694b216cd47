/*
 * NoProgress returns one shared function-local static whose every method does nothing, for callers
 * without a progress window.
 */
#include "model/Progress.h"

namespace {
class tNoProgress final : public tProgress {
  public:
    void Show() override {}
    void Hide() override {}
    void SetText(const std::string&) override {}
    void SetMaximum(int) override {}
    void SetPosition(int) override {}
    void IncProgressBar() override {}
    void IncProgressBarTen() override {}
};
}  // namespace

tProgress& NoProgress() {
    static tNoProgress none;
    return none;
}
