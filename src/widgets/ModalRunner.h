#pragma once
// Every modal dialog of the program's own (the file chooser, the select-schedules dialog) is run
// through RunModal, so tests can install a runner that fills in the dialog's controls and answers
// as a user would, without entering a nested event loop.
//
//     ScopedModalRunner runner([](QDialog& dialog) {
//         dialog.findChild<QListWidget*>("FilenamesLB")->setCurrentRow(1);
//         return int(QDialog::Accepted);
//     });

#include <functional>

class QDialog;

// Shows the dialog and returns its result code (QDialog::Accepted or QDialog::Rejected). The
// splash and any progress window are out of the way while it shows (tModalShield).
using tModalRunner = std::function<int(QDialog&)>;

// Runs the dialog with the installed runner, or with QDialog::exec() when none is installed.
int RunModal(QDialog& dialog);

// Installs a runner (an empty one restores exec()); returns the previous one.
tModalRunner InstallModalRunner(tModalRunner runner);

// Installs a runner for the guard's lifetime.
class ScopedModalRunner {
  public:
    explicit ScopedModalRunner(tModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

  private:
    tModalRunner previous_;
};
