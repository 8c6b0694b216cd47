/*
 * Checks the order CompareEditorEntries gives schedule-editor entries, both through
 * tEditorSchedule::Sort and by calling the comparator directly on neighbouring entries. Each test
 * builds entries with the editor_test helpers and sorts them with an English locale. It then reads
 * the entries back as their event texts, so each expected order is one vector. The cases cover
 * one-name schedules ordered by time, then name row, then text; two-name ties that keep their list
 * order; and no-name texts compared without regard to case.
 */
#include "model/CompareEditorEntries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EditorTestSchedules.h"
#include "model/EnglishLocaleTexts.h"

using namespace editor_test;

namespace {

// Collects event texts in current list order, so a sort result can be checked as one vector of
// strings.
std::vector<std::string> Texts(const tEditorSchedule& schedule) {
    std::vector<std::string> texts;
    for (const auto& game : schedule.Schedule.Games) {
        texts.push_back(game->EventText);
    }
    return texts;
}

TEST(CompareEditorEntriesTest, OneNameOrder) {
    tEnglishLocaleTexts locale;
    tEditorSchedule schedule;
    schedule.Schedule.Kind = skOneName;
    // Miami (ID 6) is name row 1 and Dallas (ID 7) row 2, so at noon ID 6 sorts before ID 7; ID 99
    // has no row and the expected order puts it ahead of both.
    SetTestNames(schedule, {{6, "Miami"}, {7, "Dallas"}});
    const double noon = At(2026, 3, 1, 12, 0);
    AddGame(schedule, At(2026, 3, 2, 9, 0), gfOnce, 6, NoNameID, "next day");
    AddGame(schedule, noon, gfOnce, 7, NoNameID, "row 2");
    AddGame(schedule, noon, gfOnce, 6, NoNameID, "zeta");
    AddGame(schedule, noon, gfOnce, 6, NoNameID, "Alpha");
    // The untimed entry and the midnight entry carry the same date-time value, yet the untimed one
    // is expected first.
    AddGame(schedule, At(2026, 3, 1), gfOnce | gfNoTime, 7, NoNameID, "untimed");
    AddGame(schedule, At(2026, 3, 1), gfOnce, 7, NoNameID, "midnight");
    AddGame(schedule, noon, gfOnce, 99, NoNameID, "unknown name");
    // 1850 lies before day zero, so these values are negative; the expected order still puts 01:00
    // before 23:00.
    AddGame(schedule, At(1850, 3, 1, 23, 0), gfOnce, 6, NoNameID, "1850 late");
    AddGame(schedule, At(1850, 3, 1, 1, 0), gfOnce, 6, NoNameID, "1850 early");
    schedule.Sort(locale);
    EXPECT_EQ(Texts(schedule),
              (std::vector<std::string>{"1850 early", "1850 late", "untimed", "midnight",
                                        "unknown name", "Alpha", "zeta", "row 2", "next day"}));
    const auto& games = schedule.Schedule.Games;
    // Each adjacent pair must compare strictly less one way and strictly greater the other, which
    // also shows that no two of these entries tie.
    for (std::size_t i = 0; i + 1 < games.size(); ++i) {
        EXPECT_LT(
            CompareEditorEntries(*games[i], *games[i + 1], skOneName, schedule.IndexByID, locale),
            0)
            << i;
        EXPECT_GT(
            CompareEditorEntries(*games[i + 1], *games[i], skOneName, schedule.IndexByID, locale),
            0);
    }
    EXPECT_EQ(CompareEditorEntries(*games[0], *games[0], skOneName, schedule.IndexByID, locale), 0);
}

TEST(CompareEditorEntriesTest, TiesKeepTheirOrder) {
    tEnglishLocaleTexts locale;
    tEditorSchedule schedule;
    MakeTeams(schedule);
    const double moment = At(2026, 3, 1, 19, 30);
    // Same moment and first name: two-name entries do not compare texts; the list order stays.
    AddGame(schedule, moment, gfOnce, 6, 7).EventText = "first";
    AddGame(schedule, moment, gfOnce, 6, 2).EventText = "second";
    // The same minute a last bit apart still ties on time and falls to the name row.
    AddGame(schedule, std::nextafter(moment, 0.0), gfOnce, 7, 6).EventText = "row 2";
    AddGame(schedule, moment, gfOnce, 2, 6).EventText = "row 3";
    // If times were compared bit for bit, "row 2" would sort first; instead it follows both Miami
    // entries because Miami has name row 1.
    schedule.Sort(locale);
    EXPECT_EQ(Texts(schedule), (std::vector<std::string>{"first", "second", "row 2", "row 3"}));
}

TEST(CompareEditorEntriesTest, NoNameTextsIgnoreCase) {
    tEnglishLocaleTexts locale;
    tEditorSchedule schedule;
    schedule.Schedule.Kind = skNoName;
    const double day = At(2026, 1, 1);
    AddGame(schedule, day, gfOnce | gfNoTime, NoNameID, NoNameID, "beta");
    AddGame(schedule, day, gfOnce | gfNoTime, NoNameID, NoNameID, "Alpha");
    // "Alpha" and "alpha" are expected in the order they were added, and "beta" after both.
    AddGame(schedule, day, gfOnce | gfNoTime, NoNameID, NoNameID, "alpha");
    schedule.Sort(locale);
    EXPECT_EQ(Texts(schedule), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
}

}  // namespace
