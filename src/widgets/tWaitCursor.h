#pragma once
// The hourglass cursor for a long preparation: set, then pending paint messages run so the
// screen is up to date before the work blocks the event loop. Restored by Restore() or at the
// end of the scope, whichever comes first.

class tWaitCursor {
  public:
    tWaitCursor();
    ~tWaitCursor();
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;

    // Back to the default cursor, and pending messages run.
    void Restore();

  private:
    bool active_ = true;
};
