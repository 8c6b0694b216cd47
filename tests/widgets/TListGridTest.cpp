// The list grid: its header in the grid's font, and a found row scrolled to the top.
#include "widgets/TListGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <memory>
#include <string>

#include "prefs/PrefsRec.h"
#include "widgets/TListGridModel.h"

namespace {

class tNumberedRows : public tGridRows {
  public:
    explicit tNumberedRows(int count) : count_(count) {}
    int RowCount() const override { return count_; }
    std::string Cell(int row, int column) const override {
        if (row <= 0 || row >= count_) {
            return row == 0 ? ListHeaderRow()[static_cast<std::size_t>(column)] : std::string();
        }
        return "row " + std::to_string(row) + " column " + std::to_string(column);
    }

  private:
    int count_;
};

class TListGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Grid.ApplyLook(tPrefsRec().ScheduleViewPrefs, false);
        Grid.SetRows(std::make_unique<tNumberedRows>(300));
        Grid.resize(500, 240);
        Grid.show();
    }
    int TopRow() const { return Grid.Model().GridRow(Grid.rowAt(0)); }

    TListGrid Grid{"ScheduleGrid", nullptr};
};

TEST_F(TListGridTest, HeaderUsesTheGridFont) {
    QFont font("Liberation Serif", 13);
    font.setItalic(true);
    Grid.SetGridFont(font, Qt::darkBlue);
    // The header's viewport is what the section texts are painted on.
    const QFont header = Grid.horizontalHeader()->viewport()->font();
    EXPECT_EQ(header.family(), font.family());
    EXPECT_EQ(header.pointSize(), 13);
    EXPECT_EQ(header.bold(), false);
    EXPECT_EQ(header.italic(), true);
}

TEST_F(TListGridTest, SearchPutsAFarRowAtTheTopAndLeavesAVisibleOneWhereItIs) {
    Grid.SelectCells(150, 0, 3, 3);
    Grid.ShowRow(150);
    EXPECT_EQ(TopRow(), 150);
    EXPECT_EQ(Grid.CurrentCell().Row, 150);
    EXPECT_EQ(Grid.CurrentCell().Column, 3);

    Grid.SelectCells(152, 0, 3, 3);
    Grid.ShowRow(152);
    EXPECT_EQ(TopRow(), 150);

    // Back above the visible rows: the match becomes the top row too.
    Grid.SelectCells(20, 0, 3, 3);
    Grid.ShowRow(20);
    EXPECT_EQ(TopRow(), 20);
}

}  // namespace
