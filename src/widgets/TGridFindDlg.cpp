/*
 * Builds the modeless search box; each click of Find Next emits Find, and the owner reads FindText
 * and MatchCase at that moment. Close rejects, which only hides the box, so it keeps its text for
 * the next ShowAt.
 */
#include "widgets/TGridFindDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TGridFindDlg::TGridFindDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("FindDlg");
    setWindowTitle("Find");
    setModal(false);
    findEdit_ = new QLineEdit(this);
    findEdit_->setObjectName("FindWhatEdit");
    findEdit_->setMinimumWidth(220);
    matchCase_ = new QCheckBox("Match &case", this);
    matchCase_->setObjectName("MatchCaseCB");
    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    findNext_ = buttons->addButton("&Find Next", QDialogButtonBox::ActionRole);
    findNext_->setObjectName("FindNextBtn");
    // As default button it takes Enter in the text box, but only while it is enabled.
    findNext_->setDefault(true);
    findNext_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close)->setObjectName("CloseBtn");

    auto* layout = new QFormLayout(this);
    layout->addRow("Fi&nd what:", findEdit_);
    layout->addRow(matchCase_);
    layout->addRow(buttons);

    // Nothing to find until something is typed.
    connect(findEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    // A signal connected to a signal: the button click re-emits Find.
    connect(findNext_, &QPushButton::clicked, this, &TGridFindDlg::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TGridFindDlg::ShowAt(const QPoint& topLeft) {
    move(topLeft);
    show();
    // An already shown box may be behind other windows, so it is raised and activated too.
    raise();
    activateWindow();
}

QString TGridFindDlg::FindText() const {
    return findEdit_->text();
}

bool TGridFindDlg::MatchCase() const {
    return matchCase_->isChecked();
}
