// The shared dialogs: laid out by layouts, buttons in a button box, widgets found by name, and
// the application's font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/TAboutBox.h"
#include "widgets/TFontColorDlg.h"
#include "widgets/TGetFilenameDlg.h"
#include "widgets/TProgressDlg.h"
#include "widgets/TSayErrorDlg.h"

namespace {

// One dialog to check: a label for the failure trace, a factory that builds a fresh instance, and
// the object names of the children that must exist in it.
struct DialogCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    std::vector<const char*> Children;
};

// Each dialog must have a top-level layout and inherit the application font instead of setting its
// own, since WA_SetFont is raised by an explicit setFont. It must also contain every named child
// and keep every push button inside a QDialogButtonBox.
TEST(DialogLayoutTest, DialogsUseLayoutsButtonBoxesAndTheApplicationFont) {
    const DialogCase cases[] = {
        {"error",
         [] { return std::make_unique<TSayErrorDlg>(-4, "Error reading schedule file.", true); },
         {"Bevel", "ErrNumLabel", "ErrMsgLabel", "MoreInfoLabel", "OKBtn", "HelpBtn"}},
        {"file chooser",
         [] { return std::make_unique<TGetFilenameDlg>(); },
         {"FilenamesLB", "OKBtn", "CancelBtn", "HelpBtn"}},
        {"progress", [] { return std::make_unique<TProgressDlg>(); }, {"MsgLabel", "ProgressBar"}},
        {"font",
         [] { return std::make_unique<TFontColorDlg>(QFont("Liberation Sans", 9), Qt::red); },
         {"FontChooser", "ColorBtn"}},
        {"about", [] { return std::make_unique<TAboutBox>(); }, {"ProductName", "LoadingLabel"}},
    };
    for (const DialogCase& c : cases) {
        // Tags every failure in this iteration with the case name, so a failing dialog can be told
        // apart from the other four.
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QWidget> dialog = c.Make();
        EXPECT_NE(dialog->layout(), nullptr);
        EXPECT_FALSE(dialog->testAttribute(Qt::WA_SetFont));
        EXPECT_EQ(dialog->font(), QApplication::font());
        for (const char* child : c.Children) {
            EXPECT_NE(dialog->findChild<QWidget*>(child), nullptr) << child;
        }
        // A button placed straight on the dialog, outside a button box, fails here with its object
        // name printed.
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            EXPECT_NE(qobject_cast<QDialogButtonBox*>(button->parentWidget()), nullptr)
                << button->objectName().toStdString();
        }
    }
}

// The error dialog's size is fixed, yet its message label must grow taller to fit wrapped text
// while the dialog's width stays the same.
TEST(DialogLayoutTest, ALongErrorMessageMakesTheDialogTallerNotCut) {
    const QString path =
        "/home/someone/.local/share/Velmar/Calendar/Schedules/a rather long folder name/"
        "and a schedule file name that goes on and on and on.vks";
    TSayErrorDlg shortOne(-4, "Error reading schedule file.", true);
    TSayErrorDlg longOne(-11, "The file is not a valid schedule file.: " + path + path, true);
    for (TSayErrorDlg* dialog : {&shortOne, &longOne}) {
        dialog->show();
        // Equal minimum and maximum sizes mean the dialog cannot be resized; this is checked after
        // show() so the layout has been applied.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
    const auto* message = longOne.findChild<QLabel*>("ErrMsgLabel");
    EXPECT_EQ(message->width(), 378);
    // heightForWidth(378) is the height the wrapped text needs at the label's fixed width; a
    // shorter label would cut lines off.
    EXPECT_GE(message->height(), message->heightForWidth(378));
    EXPECT_GT(longOne.height(), shortOne.height());
    EXPECT_EQ(longOne.width(), shortOne.width());
}

}  // namespace
