/*
 * Keeps a process-wide list of registered windows held by QPointer, so a destroyed window reads as
 * null instead of dangling. For its lifetime, a tModalShield hides the registered windows that are
 * visible. When it is destroyed, it shows and raises those registered as ShowAgain that still
 * exist. A nested shield skips windows an outer shield already hid, so only the outer shield
 * restores them.
 */
#include "widgets/tModalShield.h"

#include <algorithm>
#include <utility>

namespace {

struct tShielded {
    QPointer<QWidget> Window;
    tModalShield::tAfterwards Afterwards;
};

std::vector<tShielded>& Registry() {
    static std::vector<tShielded> registry;
    return registry;
}

}  // namespace

void tModalShield::Register(QWidget* window, tAfterwards afterwards) {
    std::vector<tShielded>& registry = Registry();
    // Registering a window again replaces its earlier entry, and entries for destroyed windows are
    // pruned here.
    std::erase_if(registry, [window](const tShielded& entry) {
        return entry.Window.isNull() || entry.Window == window;
    });
    registry.push_back({window, afterwards});
}

bool tModalShield::IsShielded(const QWidget* window) {
    const std::vector<tShielded>& registry = Registry();
    return window != nullptr &&
           std::any_of(registry.begin(), registry.end(),
                       [window](const tShielded& entry) { return entry.Window == window; });
}

tModalShield::tModalShield() {
    for (const tShielded& entry : Registry()) {
        if (entry.Window.isNull() || !entry.Window->isVisible()) {
            continue;
        }
        entry.Window->hide();
        if (entry.Afterwards == tAfterwards::ShowAgain) {
            showAgain_.push_back(entry.Window);
        }
    }
}

tModalShield::~tModalShield() {
    for (const QPointer<QWidget>& window : showAgain_) {
        if (!window.isNull()) {
            window->show();
            window->raise();
        }
    }
}
