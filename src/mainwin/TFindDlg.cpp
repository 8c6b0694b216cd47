#include "mainwin/TFindDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFindDlg::TFindDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("FindDlg");
    setWindowTitle("Find");
    setModal(false);

    auto* label = new QLabel("Fi&nd what:", this);
    FFindEdit = new QLineEdit(this);
    FFindEdit->setObjectName("FindWhatEdit");
    FFindEdit->setMinimumWidth(220);
    label->setBuddy(FFindEdit);
    FMatchCase = new QCheckBox("Match &case", this);
    FMatchCase->setObjectName("MatchCaseCB");
    FFindNext = new QPushButton("&Find Next", this);
    FFindNext->setObjectName("FindNextBtn");
    FFindNext->setDefault(true);
    FFindNext->setEnabled(false);
    FClose = new QPushButton("Close", this);
    FClose->setObjectName("CloseBtn");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(FFindEdit, 0, 1);
    layout->addWidget(FMatchCase, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(FFindNext);
    buttons->addWidget(FClose);
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 2, 2, 1);
    layout->setColumnStretch(1, 1);

    // Like the system's find dialogs: nothing to find until something is typed.
    connect(FFindEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { FFindNext->setEnabled(!text.isEmpty()); });
    connect(FFindNext, &QPushButton::clicked, this, &TFindDlg::Find);
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFindDlg::FindText() const {
    return FFindEdit->text();
}

bool TFindDlg::MatchCase() const {
    return FMatchCase->isChecked();
}
