/*
 * Computes grid cells on demand from the editor schedule and lays a map of override cells on top.
 * Cell checks bounds and returns the titles for row 0. After that it returns any override, then
 * the row number in column 0, an empty blank row, and finally the entry's texts. RedisplayRow and
 * RedisplayAll drop overrides so the entry texts show again. The class holds references, so the
 * schedule and the locale must outlive it.
 */
#include "model/EditorRows.h"

#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/EntryTexts.h"

tEditorRows::tEditorRows(const tEditorSchedule& schedule, const tLocaleTexts& locale)
    : schedule_(schedule), locale_(locale) {}

int tEditorRows::RowCount() const {
    // The +2 counts the title row and the blank last row.
    return schedule_.EntryCount() + 2;
}

std::string tEditorRows::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
        return {};
    }
    if (row == 0) {
        return EditorColumnTitles(schedule_.Schedule.Kind)[static_cast<std::size_t>(column)];
    }
    // Overrides are checked before the blank-row test, so text composed in the blank row is shown.
    if (const auto found = overrides_.find({row, column}); found != overrides_.end()) {
        return found->second;
    }
    if (column == 0) {
        return std::to_string(row);
    }
    if (row == BlankRow()) {
        return {};
    }
    return EntryCell(row, column);
}

std::string tEditorRows::EntryCell(int row, int column) const {
    // Grid row r shows the entry at position r - 1.
    const tGameRec& game = schedule_.Entry(row - 1);
    const tEditorColumns columns = Columns();
    if (column == columns.Name1) {
        return Cp1252ToUtf8(schedule_.NameOf(game.Name1ID));
    }
    if (column == columns.Name2) {
        return Cp1252ToUtf8(schedule_.NameOf(game.Name2ID));
    }
    if (column == columns.Event) {
        return Cp1252ToUtf8(game.EventText);
    }
    if (column == columns.Date) {
        return EditorDateText(DayPart(game.DateTime), locale_);
    }
    if (column == columns.Time) {
        return EntryTimeText(game, locale_);
    }
    if (column == columns.Tags) {
        return MakeTagStrings(schedule_.Schedule.Tags, game.Flags);
    }
    if (column == columns.Repeat) {
        return EntryRepeatText(game, locale_);
    }
    // A column that matches none of the kind's columns is empty.
    return {};
}

bool tEditorRows::RowInactive(int row) const {
    return row >= 1 && row <= schedule_.EntryCount() &&
           (schedule_.Entry(row - 1).Flags & gfInactive) != 0;
}

void tEditorRows::SetCell(int row, int column, const std::string& text) {
    overrides_[{row, column}] = text;
}

void tEditorRows::RedisplayRow(int row) {
    // This removes every override key on the row, in every column.
    std::erase_if(overrides_, [row](const auto& cell) { return cell.first.first == row; });
}

void tEditorRows::ClearRow(int row) {
    RedisplayRow(row);
    // Column 0 keeps its row number. The empty overrides hide any entry text until the next
    // redisplay.
    for (int column = 1; column < ColumnCount(); ++column) {
        SetCell(row, column, "");
    }
}
