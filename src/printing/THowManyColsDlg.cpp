/*
 * A modal choice for the schedule report between one and two columns per page, with one
 * preselected. RunHowManyCols builds the dialog on the stack, runs it and reads the radio buttons
 * only when OK closed it. It returns 0 on Cancel, so callers can tell a refusal from a choice.
 * Help passes the dialog's help context to the current prompts.
 */
#include "printing/THowManyColsDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Prompts.h"
#include "widgets/ModalRunner.h"

THowManyColsDlg::THowManyColsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("THowManyColsDlg");
    setWindowTitle(" Preview/Print Schedule");
    oneColRB_ = new QRadioButton("&1 Column Per Page", this);
    oneColRB_->setObjectName("OneColRB");
    oneColRB_->setChecked(true);
    twoColsRB_ = new QRadioButton("&2 Columns Per Page", this);
    twoColsRB_->setObjectName("TwoColsRB");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The Help role button does not close the dialog; it only raises the help request.
    connect(buttons, &QDialogButtonBox::helpRequested, this, &THowManyColsDlg::HelpBtnClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(oneColRB_);
    layout->addWidget(twoColsRB_);
    layout->addWidget(buttons);
    oneColRB_->setFocus();
}

int THowManyColsDlg::Columns() const {
    // Both radio buttons share a parent and so are mutually exclusive; unless the second is
    // checked the answer is one.
    return twoColsRB_->isChecked() ? 2 : 1;
}

void THowManyColsDlg::HelpBtnClick() {
    CurrentPrompts().RequestHelp(HelpContext);
}

int RunHowManyCols(QWidget* parent) {
    THowManyColsDlg dialog(parent);
    return RunModal(dialog) == QDialog::Accepted ? dialog.Columns() : 0;
}
