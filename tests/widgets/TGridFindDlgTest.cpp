// The editors' find box: Find Next only with a text, a Find per press, the choices read back,
// Close hides it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/TGridFindDlg.h"

namespace {

// The find box must be modeless, and its Find Next button must be the default one inside a button
// box. Find Next is enabled only while the edit holds text.
TEST(TGridFindDlgTest, FindNextOnlyWithATextEachPressAFindCloseHides) {
    TGridFindDlg dialog;
    EXPECT_EQ(dialog.objectName(), "FindDlg");
    EXPECT_EQ(dialog.windowTitle(), "Find");
    EXPECT_FALSE(dialog.isModal());
    auto* edit = dialog.findChild<QLineEdit*>("FindWhatEdit");
    auto* matchCase = dialog.findChild<QCheckBox*>("MatchCaseCB");
    auto* findNext = dialog.findChild<QPushButton*>("FindNextBtn");
    auto* close = dialog.findChild<QPushButton*>("CloseBtn");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(matchCase, nullptr);
    ASSERT_NE(findNext, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_NE(qobject_cast<QDialogButtonBox*>(findNext->parentWidget()), nullptr);
    EXPECT_TRUE(findNext->isDefault());

    int finds = 0;
    // Counts Find signals, so each click can be checked to emit exactly one.
    QObject::connect(&dialog, &TGridFindDlg::Find, [&finds] { ++finds; });
    EXPECT_FALSE(findNext->isEnabled());
    edit->setText("Miami");
    matchCase->setChecked(true);
    findNext->click();
    findNext->click();
    // Two clicks give two signals: repeated presses are not merged or ignored.
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(dialog.FindText(), "Miami");
    EXPECT_TRUE(dialog.MatchCase());
    // Clearing the text disables Find Next again.
    edit->clear();
    EXPECT_FALSE(findNext->isEnabled());

    // ShowAt puts the box's top-left corner at the given point, checked through pos().
    dialog.ShowAt(QPoint(40, 30));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pos(), QPoint(40, 30));
    close->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
