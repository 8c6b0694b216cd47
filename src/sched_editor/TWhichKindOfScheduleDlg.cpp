/*
 * Offers the three schedule kinds as radio buttons in one exclusive group, with item 0 checked at
 * the start, and maps the checked button's id to a schedule-kind constant. Each button's id equals
 * its position (0, 1, 2), so SetItemIndex and Kind use the same numbering. OK and Cancel close the
 * dialog through the button box's accepted and rejected signals, and Help passes HelpContext to
 * the current prompts.
 */
#include "sched_editor/TWhichKindOfScheduleDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Prompts.h"
#include "model/Records.h"

TWhichKindOfScheduleDlg::TWhichKindOfScheduleDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TWhichKindOfScheduleDlg");
    setWindowTitle(" Schedule Type");
    setFont(QFont("Arial", 9));
    WhichKindRadioGroup = new QGroupBox(" Create Which Type of Schedule? ", this);
    WhichKindRadioGroup->setObjectName("WhichKindRadioGroup");
    Items = new QButtonGroup(this);
    auto* itemsLayout = new QVBoxLayout(WhichKindRadioGroup);
    const char* texts[] = {
        "&No-Name Schedule (ex. Events: \"Boston Pops Concert 6 Jun 2010 8:30 PM\")",
        "&1-Name Schedule (ex. Logs: \"John Doe called re: his order 1 Nov 2010 11:30 AM\")",
        "&2-Name Schedule (ex. Games: \"Miami at Dallas 1 Oct 2010 1:00 PM\")"};
    for (int item = 0; item < 3; ++item) {
        auto* radio = new QRadioButton(texts[item], WhichKindRadioGroup);
        radio->setObjectName(QString("WhichKindItem%1").arg(item));
        // The id is the loop index, so checkedId gives back the item's position.
        Items->addButton(radio, item);
        itemsLayout->addWidget(radio);
    }
    // One item is checked from the start, and the exclusive group does not let the user uncheck
    // it, so there is always a choice when OK is pressed.
    Items->button(0)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    HelpBtn->setObjectName("HelpBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { CurrentPrompts().RequestHelp(HelpContext); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WhichKindRadioGroup);
    layout->addWidget(buttons);
}

std::int32_t TWhichKindOfScheduleDlg::Kind() const {
    switch (Items->checkedId()) {
        case 1:
            return skOneName;
        case 2:
            return skTwoName;
        // Also covers checkedId returning -1 when no button is checked, which yields the no-name
        // kind.
        default:
            return skNoName;
    }
}

void TWhichKindOfScheduleDlg::SetItemIndex(int item) {
    // For an index outside 0 to 2, button returns nullptr, so nothing changes and the current
    // choice stays.
    if (QAbstractButton* button = Items->button(item)) {
        button->setChecked(true);
    }
}
