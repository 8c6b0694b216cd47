/*
 * Builds a non-modal find dialog: a text field, a match-case box and a vertical button column.
 * Find Next only emits Find, and the receiver reads FindText and MatchCase back from the dialog.
 * Close rejects, which hides the dialog and keeps what was typed.
 */
#include "mainwin/TFindDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFindDlg::TFindDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("FindDlg");
    setWindowTitle("Find");
    setModal(false);

    auto* label = new QLabel("Fi&nd what:", this);
    findEdit_ = new QLineEdit(this);
    findEdit_->setObjectName("FindWhatEdit");
    findEdit_->setMinimumWidth(220);
    // Alt+N moves the focus to the text field through the buddy.
    label->setBuddy(findEdit_);
    matchCase_ = new QCheckBox("Match &case", this);
    matchCase_->setObjectName("MatchCaseCB");
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    findNext_ = buttons->addButton("&Find Next", QDialogButtonBox::ActionRole);
    findNext_->setObjectName("FindNextBtn");
    // As the default button, Enter in the text field presses Find Next once it is enabled.
    findNext_->setDefault(true);
    // Starts disabled because the field starts empty; the textChanged hook below turns it on.
    findNext_->setEnabled(false);
    QPushButton* close = buttons->addButton("Close", QDialogButtonBox::RejectRole);
    close->setObjectName("CloseBtn");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(findEdit_, 0, 1);
    layout->addWidget(matchCase_, 1, 0, 1, 2);
    // The buttons span rows 0-2 of column 2. The stretch on the empty row 2 keeps the label, field
    // and check box at the top, and column 1 gives the field the spare width.
    layout->addWidget(buttons, 0, 2, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    // Like the system's find dialogs: nothing to find until something is typed.
    connect(findEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, &TFindDlg::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TFindDlg::FindText() const {
    return findEdit_->text();
}

bool TFindDlg::MatchCase() const {
    return matchCase_->isChecked();
}
