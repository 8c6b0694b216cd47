// The font and colour dialogs behind the prompts seam: OK hands back what the user chose, Cancel
// leaves the caller's font and colour as they were.
#include "widgets/WidgetPrompts.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>

#include "widgets/ModalRunner.h"
#include "widgets/TFontColorDlg.h"

// Runs ChooseFont once accepted and once rejected. The runner stands in for the user: it records
// what the dialog offered, switches to an underlined 15-point serif in blue, then returns the
// answer.
TEST(FontColourPromptsTest, FontDialogStartsFromTheCallersChoiceAndReturnsTheUsers) {
    WidgetPrompts prompts;
    for (const int answer : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        SCOPED_TRACE(answer);
        QFont font("Liberation Sans", 9);
        QColor colour(0x80, 0x10, 0x10);
        QFont offered;
        QColor offeredColour;
        // The lambda gets the modal dialog in place of a user, and its return value is taken as
        // the dialog's result.
        ScopedModalRunner runner([&](QDialog& dialog) {
            auto& chooser = dynamic_cast<TFontColorDlg&>(dialog);
            offered = chooser.SelectedFont();
            offeredColour = chooser.SelectedColor();
            QFont serif("Liberation Serif", 15);
            serif.setUnderline(true);
            // The font is set through the embedded QFontDialog named FontChooser, as a user
            // picking in it would.
            chooser.findChild<QFontDialog*>("FontChooser")->setCurrentFont(serif);
            chooser.SetColor(Qt::blue);
            return answer;
        });

        // The font and colour are passed in and changed only on OK, so the same variables show
        // both what was offered and what came back.
        const bool ok = prompts.ChooseFont(font, colour);

        EXPECT_EQ(offered.family(), "Liberation Sans");
        EXPECT_EQ(offered.pointSize(), 9);
        EXPECT_EQ(offeredColour, QColor(0x80, 0x10, 0x10));
        EXPECT_EQ(ok, answer == QDialog::Accepted);
        // On Accepted the caller's font becomes the underlined serif at 15 points; on Rejected it
        // stays Liberation Sans 9 without underline.
        EXPECT_EQ(font.family(), ok ? "Liberation Serif" : "Liberation Sans");
        EXPECT_EQ(font.pointSize(), ok ? 15 : 9);
        EXPECT_EQ(font.underline(), ok);
        EXPECT_EQ(colour, ok ? QColor(Qt::blue) : QColor(0x80, 0x10, 0x10));
    }
}

// The same accept and reject pair for the plain colour dialog, which must open at the caller's
// yellow.
TEST(FontColourPromptsTest, ColourDialogStartsFromTheCallersColourAndReturnsTheUsers) {
    WidgetPrompts prompts;
    for (const int answer : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        SCOPED_TRACE(answer);
        QColor colour(Qt::yellow);
        QColor offered;
        ScopedModalRunner runner([&](QDialog& dialog) {
            auto& chooser = dynamic_cast<QColorDialog&>(dialog);
            offered = chooser.currentColor();
            chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
            return answer;
        });

        const bool ok = prompts.ChooseColour(colour);

        EXPECT_EQ(offered, QColor(Qt::yellow));
        EXPECT_EQ(ok, answer == QDialog::Accepted);
        EXPECT_EQ(colour, ok ? QColor(0x12, 0x34, 0x56) : QColor(Qt::yellow));
    }
}
