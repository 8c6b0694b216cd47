/*
 * Builds the shared frame: names come from the subclass, the list is sorted and single-selection,
 * and the dialog takes the size of its layout and is centred on the primary screen.
 */
#include "widgets/TListChoiceDlg.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Prompts.h"

TListChoiceDlg::TListChoiceDlg(const tNames& names, QSize listSize, QWidget* parent)
    : QDialog(parent) {
    setObjectName(names.Dialog);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    choiceList_ = new QListWidget(this);
    choiceList_->setObjectName(names.List);
    choiceList_->setFixedSize(listSize);
    choiceList_->setSortingEnabled(true);
    choiceList_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(this);
    auto addButton = [buttons](const char* name, const QString& caption,
                               QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(caption, role);
        button->setObjectName(name);
        // No button becomes default on focus, so Enter always means OK.
        button->setAutoDefault(false);
        return button;
    };
    addButton(names.OkButton, "OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    addButton("CancelBtn", "Cancel", QDialogButtonBox::RejectRole);
    addButton("HelpBtn", names.HelpCaption, QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { CurrentPrompts().RequestHelp(HelpTopic()); });

    auto* layout = new QVBoxLayout(this);
    // The dialog's size is fixed to what the layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(choiceList_);
    layout->addWidget(buttons);

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // adjustSize has already given the final size, so centring uses it; with no primary screen
        // the dialog stays where it is.
        move(screen->availableGeometry().center() - rect().center());
    }
}
