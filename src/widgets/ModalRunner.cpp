/*
 * Holds one process-wide runner in a function-local static and routes every RunModal call through
 * it, falling back to exec() when it is empty. ScopedModalRunner swaps a runner in and puts the
 * previous one back when it is destroyed.
 */
#include "widgets/ModalRunner.h"

#include <QDialog>
#include <utility>

#include "widgets/tModalShield.h"

namespace {

tModalRunner& InstalledRunner() {
    static tModalRunner runner;
    return runner;
}

}  // namespace

int RunModal(QDialog& dialog) {
    // A copy: the runner may install another one while it runs.
    const tModalRunner runner = InstalledRunner();
    // The shield lives until the runner or exec() returns, covering the whole time the dialog is
    // up.
    const tModalShield shield;
    return runner ? runner(dialog) : dialog.exec();
}

tModalRunner InstallModalRunner(tModalRunner runner) {
    return std::exchange(InstalledRunner(), std::move(runner));
}

ScopedModalRunner::ScopedModalRunner(tModalRunner runner)
    : previous_(InstallModalRunner(std::move(runner))) {}

ScopedModalRunner::~ScopedModalRunner() {
    InstallModalRunner(std::move(previous_));
}
