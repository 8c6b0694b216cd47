# vkcal examine on schedules with and without a team playing twice on one day:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalExamineCli.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()
set(dir ${WORK}/Schedules)

vkcal(0 examine ${dir}/Hoops.vks)
expect_text("${out}" "The schedule is OK\n")

# The first game of 3 November gets a team of the second game of that day, in both slots.
vkcal(0 dump ${dir}/Hoops.vks)
string(REPLACE "\"name1\": 1," "\"name1\": 7," twice "${out}")
file(WRITE ${WORK}/twice.json "${twice}")
vkcal(0 create ${WORK}/twice.json ${dir}/Twice.vks)
vkcal(1 examine ${dir}/Twice.vks)
expect_text("${out}" "Dallas Mavericks: Games 1 and 2\n")

# A file that is not there, another kind, a names file that is not there.
vkcal(2 examine ${dir}/Missing.vks)
vkcal(1 examine ${dir}/Events.vks)
expect_match("${err}" "two-name")
file(REMOVE ${dir}/Hoops.vkn)
vkcal(2 examine ${dir}/Hoops.vks)
expect_match("${err}" "Error -2")
