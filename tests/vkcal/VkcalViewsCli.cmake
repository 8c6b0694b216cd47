# vkcal list and vkcal week through the program itself, in English:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalViewsCli.cmake

set(VKCAL_RUN ${CMAKE_COMMAND} -E env LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 ${VKCAL} --data ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()

# Both named schedules: one row per active entry in master order, the date on a day's first row
# only, the weekly and yearly entries once with their repeat, the blank row last.
vkcal(0 --show Hoops.vks --show Calls.vks list)
expect_text("${out}" " Velmar Calendar: Schedules
    Hoops 2026-27
    Client calls

11/2/26\tMiami\t\t\t
\tDenver: called re: his order\t11:30 AM\tUrgent\t
11/3/26\tAtlanta at Boston\t7:30 PM\tHome; TV\t
\tMiami at Dallas\t7:30 PM\tHome\t
11/4/26\tChicago at Denver\t\t\t
11/6/26\tAtlanta: weekly check-in\t9:00 AM\t\tFri
11/10/26\tDallas at Miami\t8:00 PM\tAway\t
11/15/26\tDenver at Atlanta\t3:00 PM\t\tSun
12/25/26\tAtlanta at Miami\t\tHoliday\tDec 25
\t\t\t\t
")
expect_text("${err}" "")

# The filters as the two lists choose them, headings included.
vkcal(0 --show Hoops.vks --show Calls.vks list --schedule 1 --name 6)
expect_text("${out}" " Velmar Calendar: Schedules
    Client calls: Miami

11/2/26\tMiami\t\t\t
\t\t\t\t
")
# The only game with a deleted name is inactive: nothing passes.
vkcal(0 --show Hoops.vks list --schedule 0 --name 0)
expect_text("${out}" " Velmar Calendar: Schedules
    Hoops 2026-27: unknown

\t\t\t\t
")
vkcal(0 --show Hoops.vks --show Calls.vks list --schedule 0)
if(NOT out MATCHES "^ Velmar Calendar: Schedules\n    Hoops 2026-27: All Games/Events\n\n11/3/26\tAtlanta at Boston")
    message(FATAL_ERROR "schedule 0 alone:\n${out}")
endif()

# The week from Monday 1 March 2010: the weekly entry from its first Wednesday, before the
# one-time entry of that day; Windows-1252 text printed as UTF-8.
vkcal(0 --show Events.vks week 2010-03-01)
expect_text("${out}" " Velmar Calendar: Games/Events: One Week

3/1/10\t\t\t\t
3/2/10\t\t\t\t
3/3/10\tCafé night € 5\t7:00 PM\tMusic; Outdoor\tWed
\tNoon meeting\t12:00 PM\t\t
3/4/10\tMidnight release\t12:00 AM\t\t
3/5/10\t\t\t\t
3/6/10\t\t\t\t
3/7/10\t\t\t\t
\t\t\t\t
")
vkcal(0 --show Events.vks week 2010-02-22)
if(out MATCHES "Caf")
    message(FATAL_ERROR "the weekly entry is listed before its first day:\n${out}")
endif()

# 31 December 9999 is never listed.
vkcal(0 week 9999-12-31)
expect_text("${out}" " Velmar Calendar: Games/Events: One Week\n\n\t\t\t\t\n")

# The preferences' names option, long dates and day names.
file(WRITE ${WORK}/VelmrCal.cfg "[General]\nNames=2\nLong Dates=1\nShow Day Names=1\n")
vkcal(0 --show Hoops.vks week 2026-11-15)
if(NOT out MATCHES "\nSunday, November 15, 2026 Sunday\tNuggets at Hawks\t3:00 PM\t\tSun\n")
    message(FATAL_ERROR "long dates, day names and team names:\n${out}")
endif()

vkcal(1 week 2026-02-30)
vkcal(1 week)
vkcal(1 --show Hoops.vks list --schedule 1)
vkcal(1 --show Hoops.vks list --name 6)
vkcal(1 --show Hoops.vks list --schedule 0 --name 3)
vkcal(1 list --schedule)
# A schedule without names has no name to choose.
vkcal(1 --show Events.vks list --schedule 0 --name 0)
expect_match("${err}" "^vkcal: list: --schedule 0 has no names[^\n]*\n$")
vkcal(1 list extra)
