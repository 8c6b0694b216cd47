#pragma once
// What long operations tell the progress window; the window program implements it, headless
// callers pass NoProgress().

#include <string>

class tProgress {
  public:
    virtual ~tProgress() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetText(const std::string& text) = 0;  // UTF-8
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void IncProgressBar() = 0;     // position + 1
    virtual void IncProgressBarTen() = 0;  // position + 10
};

// A progress that shows nothing.
tProgress& NoProgress();
