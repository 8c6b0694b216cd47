#pragma once
// A names editor on a scratch schedules folder with recorded prompts, and helpers that read the
// grid and type into it as a user would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "model/NamesFile.h"
#include "names_editor/TEditNamesDlg.h"
#include "names_editor/TNamesGrid.h"
#include "support/RecordingWidgetPrompts.h"
#include "support/ScratchSchedulesFolder.h"
#include "widgets/ModalRunner.h"

class NamesEditorTest : public ::testing::Test {
  protected:
    ScratchSchedulesFolder Folder;
    ScopedRecordingWidgetPrompts Prompts;
    std::unique_ptr<TEditNamesDlg> Dlg;

    // Writes a names file of rows into the scratch folder.
    static void WriteNames(const std::string& fileName, const std::vector<tNameRow>& rows,
                           std::int32_t next, const std::string& description = "Teams") {
        ASSERT_TRUE(WriteNamesFile(SchedulesFolder + fileName, description, rows, next));
    }

    void New() {
        Dlg = std::make_unique<TEditNamesDlg>(true);
        Show();
    }
    // Shown and active, so keys reach the focused cell as they would on a desktop.
    void Show() {
        Dlg->show();
        QApplication::setActiveWindow(Dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get()));
    }
    void Open(const std::string& fileName, const std::string& description = "Teams") {
        Dlg = std::make_unique<TEditNamesDlg>(false);
        ASSERT_TRUE(Dlg->OpenFile(fileName, description));
        Show();
    }

    template <typename T = QWidget>
    T* Child(const char* name) const {
        T* child = Dlg->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char* button) { Child<QToolButton>(button)->click(); }
    void Trigger(const char* item) { Child<QAction>(item)->trigger(); }

    // The grid, row by row: "ID|first|last|combined".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const QAbstractItemModel* model = Dlg->Grid()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) {
                cells << model->index(r, c).data().toString();
            }
            rows.push_back(cells.join('|').toStdString());
        }
        return rows;
    }

    // Types into the focused field, a key per character (accented letters too).
    void Type(const QString& text) {
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : Dlg->Grid(), key, modifiers);
    }
    // Types a row of names into the current row, Tab between the cells.
    void TypeRow(const QString& first, const QString& last, const QString& combined = "") {
        Type(first);
        Key(Qt::Key_Tab);
        Type(last);
        Key(Qt::Key_Tab);
        Type(combined);
    }

    void SetDescription(const QString& text) { Child<QLineEdit>("DescriptionEdit")->setText(text); }

    // Answers the Save As dialog with a file name typed in its name field (nullptr: Cancel).
    static tModalRunner SaveAsAnswer(const char* typed, int* shown = nullptr) {
        return [typed, shown](QDialog& dialog) {
            if (shown != nullptr) {
                ++*shown;
            }
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(chooser.objectName(), "SaveAsDlg");
            if (typed == nullptr) {
                return int(QDialog::Rejected);
            }
            chooser.selectFile(QString::fromUtf8(typed));
            return int(QDialog::Accepted);
        };
    }

    // Reads a names file back: "ID|first|last|combined" per row.
    static std::vector<std::string> FileRows(const std::string& fileName,
                                             std::int32_t* next = nullptr) {
        std::vector<std::string> place, team, combined, rows;
        std::int32_t nextID = 0;
        tNamesIndexArray index;
        EXPECT_TRUE(ReadNamesFile(fileName, place, team, combined, nextID, index));
        for (std::size_t r = 1; r < index.size(); ++r) {
            rows.push_back(std::to_string(index[r][0]) + "|" + place[r] + "|" + team[r] + "|" +
                           combined[r]);
        }
        if (next != nullptr) {
            *next = nextID;
        }
        return rows;
    }
};
