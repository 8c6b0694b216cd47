/*
 * Builds the schedule-properties form in two framed bands and exchanges its field values with the
 * caller as std::string. The upper band holds the names file and the lower band holds the schedule
 * file name, description and six tag captions. The preparation decides what shows: a save hides
 * the names band whatever showNames says, and only a new schedule shows the two side notes. The
 * caller fills the fields with the Set methods and runs the dialog. After OK it reads
 * ScheduleFileText, Names and NamesCount, which OKBtnClick fills before it accepts. The Browse
 * buttons only write into the edits.
 */
#include "sched_editor/TSchedulePropertiesDlg.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Folders.h"
#include "model/Prompts.h"
#include "platform/TextCodec.h"
#include "sched_editor/TEntryTextEdit.h"
#include "widgets/ChooseFile.h"
#include "widgets/ModalRunner.h"

namespace {

// Auto-default is off so that a focused Browse button does not take over as default, and Enter
// keeps pressing OK, which is set as the default button below.
QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The buddy lets the label's & mnemonic move keyboard focus to the field it names.
QLabel* Label(const char* name, const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// showNames_ implies loadNames_, so in practice the names file is read on OK exactly when the
// names band is shown; in ppSave neither happens.
TSchedulePropertiesDlg::TSchedulePropertiesDlg(tPreparation preparation, bool showNames,
                                               QWidget* parent)
    : QDialog(parent),
      showNames_(showNames && preparation != ppSave),
      loadNames_(preparation != ppSave) {
    setObjectName("TSchedulePropertiesDlg");
    setWindowTitle(" Schedule Properties");
    setFont(QFont("Arial", 9));

    // The names band: a note on the left, the names file on the right.
    NamesBand = new QFrame(this);
    NamesBand->setObjectName("NamesBand");
    NamesBand->setFrameShape(QFrame::StyledPanel);
    MustBeFilledInLabel = new QLabel("This MUST be filled in now.", NamesBand);
    MustBeFilledInLabel->setObjectName("MustBeFilledInLabel");
    MustBeFilledInLabel->setWordWrap(true);
    // The fixed width keeps the note column narrow, so word wrap breaks the note over several
    // lines instead of widening the dialog.
    MustBeFilledInLabel->setFixedWidth(110);
    NamesFilenameEdit = new QLineEdit(NamesBand);
    NamesFilenameEdit->setObjectName("NamesFilenameEdit");
    NamesFilenameBrowseBtn = Button("NamesFilenameBrowseBtn", "&Browse...", NamesBand);
    auto* namesGrid = new QGridLayout(NamesBand);
    // The note spans grid rows 0 and 1, so it sits beside both the label and the edit, aligned to
    // the top.
    namesGrid->addWidget(MustBeFilledInLabel, 0, 0, 2, 1, Qt::AlignTop);
    namesGrid->addWidget(
        Label("NamesFilenameLabel",
              "Name of the file that contains the &names to use with the schedule:",
              NamesFilenameEdit, NamesBand),
        0, 1, 1, 2);
    namesGrid->addWidget(NamesFilenameEdit, 1, 1);
    namesGrid->addWidget(NamesFilenameBrowseBtn, 1, 2);
    // Only column 1 stretches, so extra width goes to the edit and not to the note or the Browse
    // button.
    namesGrid->setColumnStretch(1, 1);

    // The lower band.
    auto* lower = new QFrame(this);
    lower->setObjectName("LowerBand");
    lower->setFrameShape(QFrame::StyledPanel);
    FillInlaterLabel = new QLabel("These may be filled in or changed later.", lower);
    FillInlaterLabel->setObjectName("FillInlaterLabel");
    FillInlaterLabel->setWordWrap(true);
    FillInlaterLabel->setFixedWidth(110);
    ScheduleFilenameEdit = new QLineEdit(lower);
    ScheduleFilenameEdit->setObjectName("ScheduleFilenameEdit");
    ScheduleFilenameBrowseBtn = Button("ScheduleFilenameBrowseBtn", "B&rowse...", lower);
    DescriptionTextEdit = new TEntryTextEdit("DescriptionTextEdit", lower);
    auto* grid = new QGridLayout(lower);
    grid->addWidget(FillInlaterLabel, 0, 0, 12, 1, Qt::AlignTop);
    grid->addWidget(Label("ScheduleFilenameLabel",
                          "Name to use when saving the &schedule:", ScheduleFilenameEdit, lower),
                    0, 1, 1, 2);
    grid->addWidget(ScheduleFilenameEdit, 1, 1);
    grid->addWidget(ScheduleFilenameBrowseBtn, 1, 2);
    grid->addWidget(Label("DescriptionTextLabel",
                          "Brief &description of the schedule:", DescriptionTextEdit, lower),
                    2, 1, 1, 2);
    grid->addWidget(DescriptionTextEdit, 3, 1, 1, 2);
    auto* tags = new QGridLayout;
    // The six tags go into two columns of three: index t lands in row t % 3, with its label in
    // column (t / 3) * 2 and its edit just right of it. For example, index 4 (caption "Tag 5")
    // lands in row 1, columns 2 and 3. Each edit shows "Tag N" until SetTags replaces it.
    for (int tag = 0; tag < 6; ++tag) {
        const QString number = QString::number(tag + 1);
        auto* edit =
            new TEntryTextEdit(QString("Tag%1Edit").arg(number).toLatin1().constData(), lower);
        edit->setText("Tag " + number);
        TagEdits[static_cast<std::size_t>(tag)] = edit;
        auto* label = new QLabel("Tag &" + number + ":", lower);
        label->setObjectName("Tag" + number + "Label");
        label->setBuddy(edit);
        tags->addWidget(label, tag % 3, (tag / 3) * 2);
        tags->addWidget(edit, tag % 3, (tag / 3) * 2 + 1);
    }
    grid->addLayout(tags, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    // OK has ActionRole, not AcceptRole, so the button box never emits accepted for it. Its click
    // goes to OKBtnClick, which calls accept only when every check passes.
    OKBtn = buttons->addButton("OK", QDialogButtonBox::ActionRole);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    HelpBtn->setObjectName("HelpBtn");

    auto* layout = new QVBoxLayout(this);
    // With SetFixedSize the dialog always takes its layout's size hint, so hiding the names band
    // or the notes shrinks the dialog instead of leaving empty space.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(NamesBand);
    layout->addWidget(lower);
    layout->addWidget(buttons);
    setMinimumWidth(520);

    NamesBand->setVisible(showNames_);
    // The two side notes only show for a new schedule, where the names file has to be given now
    // and the rest can wait.
    if (preparation != ppNewSchedule) {
        MustBeFilledInLabel->hide();
        FillInlaterLabel->hide();
    }

    connect(OKBtn, &QPushButton::clicked, this, &TSchedulePropertiesDlg::OKBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { CurrentPrompts().RequestHelp(HelpContext); });
    connect(NamesFilenameBrowseBtn, &QPushButton::clicked, this,
            &TSchedulePropertiesDlg::NamesFilenameBrowseBtnClick);
    connect(ScheduleFilenameBrowseBtn, &QPushButton::clicked, this,
            &TSchedulePropertiesDlg::ScheduleFilenameBrowseBtnClick);
}

void TSchedulePropertiesDlg::SetNamesField(const std::string& namesFile) {
    NamesFilenameEdit->setText(ToQString(namesFile));
}

// tags and TagEdits both hold six entries, so index for index every edit gets a value.
void TSchedulePropertiesDlg::SetTags(const std::array<std::string, 6>& tags) {
    for (std::size_t tag = 0; tag < tags.size(); ++tag) {
        TagEdits[tag]->setText(ToQString(tags[tag]));
    }
}

void TSchedulePropertiesDlg::SetDescription(const std::string& description) {
    DescriptionTextEdit->setText(ToQString(description));
}

// The schedule file name goes through the path conversion, while the tags and description use the
// text conversion.
void TSchedulePropertiesDlg::SetFileField(const std::string& fileName) {
    ScheduleFilenameEdit->setText(PathToQString(fileName));
}

std::string TSchedulePropertiesDlg::NamesField() const {
    return QStringToPath(NamesFilenameEdit->text());
}

// Reads the edits in the same order SetTags fills them, so a round trip keeps each caption in its
// slot.
std::array<std::string, 6> TSchedulePropertiesDlg::TagFields() const {
    std::array<std::string, 6> tags;
    for (std::size_t tag = 0; tag < tags.size(); ++tag) {
        FromQString(TagEdits[tag]->text(), tags[tag]);
    }
    return tags;
}

std::string TSchedulePropertiesDlg::DescriptionField() const {
    std::string description;
    FromQString(DescriptionTextEdit->text(), description);
    return description;
}

// The checks run in order, and the first failure returns with the dialog still open. The schedule
// file name goes first, passed with ScheduleFileText to AcceptScheduleFileText. The names file
// follows, but only when the names band is in use.
void TSchedulePropertiesDlg::OKBtnClick() {
    if (!AcceptScheduleFileText(QStringToPath(ScheduleFilenameEdit->text()), ScheduleFileText)) {
        return;
    }
    // Reset before any read, so a dialog without names, or one whose names read fails, reports 0.
    NamesCount = 0;
    if (showNames_ && loadNames_) {
        if (!ReadPropertiesNames(NamesField(), Names)) {
            return;
        }
        NamesCount = Names.NamesCount;
    }
    accept();
}

void TSchedulePropertiesDlg::NamesFilenameBrowseBtnClick() {
    tFileChoice choice;
    // In names mode (false) the chooser lists names files. The edit gets only the chosen file
    // name, without a folder, and Cancel leaves the edit unchanged.
    if (ChooseFile(false, HelpContext, choice)) {
        NamesFilenameEdit->setText(PathToQString(choice.FileName));
    }
}

void TSchedulePropertiesDlg::ScheduleFilenameBrowseBtnClick() {
    // Opens in SchedulesFolder with the schedule-file filter first.
    QFileDialog saveDlg(this, " Velmar Calendar: Schedule File Name?",
                        PathToQString(SchedulesFolder), "Schedule Files (*.vks);;All Files (*)");
    saveDlg.setObjectName("SaveDlg");
    saveDlg.setAcceptMode(QFileDialog::AcceptSave);
    saveDlg.setFileMode(QFileDialog::AnyFile);
    // The replace question is asked by OK, with the other save-location questions.
    saveDlg.setOption(QFileDialog::DontConfirmOverwrite);
    // A Qt-drawn dialog has real child widgets, which a runner installed through RunModal can find
    // by object name.
    saveDlg.setOption(QFileDialog::DontUseNativeDialog);
    // selectedFiles is checked for emptiness before front() is taken. The edit then gets the full
    // selected path, unlike the names Browse, which puts a bare file name in its edit.
    if (RunModal(saveDlg) == QDialog::Accepted && !saveDlg.selectedFiles().isEmpty()) {
        ScheduleFilenameEdit->setText(saveDlg.selectedFiles().front());
    }
}
