/*
 * Builds the modeless find box and turns its buttons into the Find and Closed signals that the
 * owner listens to. Find Next only works while there is search text. Close and Escape both call
 * reject, and reject reaches the overridden done, so Closed follows each of those closes.
 */
#include "sched_editor/TScheduleFindDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TScheduleFindDlg::TScheduleFindDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("FindDlg");
    setWindowTitle("Find");
    setModal(false);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName("FindWhatEdit");
    FindEdit->setMinimumWidth(220);
    MatchCaseCB = new QCheckBox("Match &case", this);
    MatchCaseCB->setObjectName("MatchCaseCB");
    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    FindNextBtn = buttons->addButton("&Find Next", QDialogButtonBox::ActionRole);
    FindNextBtn->setObjectName("FindNextBtn");
    FindNextBtn->setDefault(true);
    // Starts disabled because the edit starts empty; the textChanged lambda below enables it as
    // soon as any text is typed and disables it again when the text is cleared.
    FindNextBtn->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close)->setObjectName("CloseBtn");
    auto* layout = new QFormLayout(this);
    layout->addRow("Fi&nd what:", FindEdit);
    layout->addRow(MatchCaseCB);
    layout->addRow(buttons);
    connect(FindEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { FindNextBtn->setEnabled(!text.isEmpty()); });
    connect(FindNextBtn, &QPushButton::clicked, this, &TScheduleFindDlg::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TScheduleFindDlg::done(int result) {
    QDialog::done(result);
    // Emitted after QDialog::done has hidden the dialog and set its result, so receivers see it
    // already closed.
    emit Closed();
}
