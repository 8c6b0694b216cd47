#pragma once
// Windows that stay on top while the program works (the start-up splash, the progress window)
// would cover a message shown meanwhile, and a covered message cannot be read or answered. They
// register here, and every modal dialog run through RunModal (so every message and question of
// WidgetPrompts) holds a tModalShield while it shows: it hides the registered windows that are
// up, and afterwards shows again those that asked for it, because their work goes on.

#include <QPointer>
#include <QWidget>
#include <vector>

class tModalShield {
  public:
    enum class tAfterwards { StayHidden, ShowAgain };

    // A window to hide while a dialog shows; it stays registered until it is destroyed.
    static void Register(QWidget* window, tAfterwards afterwards);
    // True for a registered window: a dialog must never be given it as its parent.
    static bool IsShielded(const QWidget* window);

    tModalShield();
    ~tModalShield();
    tModalShield(const tModalShield&) = delete;
    tModalShield& operator=(const tModalShield&) = delete;

  private:
    std::vector<QPointer<QWidget>> showAgain_;
};
