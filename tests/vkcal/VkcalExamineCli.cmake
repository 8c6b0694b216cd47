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

# One entry is nothing to examine: the editor's -35, not "OK".
vkcal(0 dump ${dir}/Hoops.vks)
string(JSON length LENGTH "${out}" entries)
set(single "${out}")
math(EXPR last "${length} - 1")
foreach(i RANGE ${last} 1 -1)
    string(JSON single REMOVE "${single}" entries ${i})
endforeach()
file(WRITE ${WORK}/single.json "${single}")
vkcal(0 create ${WORK}/single.json ${dir}/Single.vks)
vkcal(1 examine ${dir}/Single.vks)
expect_text("${out}" "")
expect_match("${err}" "^Error -35: There are no entries to examine\\.[^\n]*\n$")

# Files that cannot be examined: one line on stderr, the numbered error the program shows, exit 1.
vkcal(1 examine ${dir}/Missing.vks)
expect_text("${err}" "Error -4: Error reading schedule file.: No such file or directory [${dir}/Missing.vks]\n")
file(WRITE ${WORK}/notes.vks "shopping list\n")
vkcal(1 examine ${WORK}/notes.vks)
expect_text("${err}" "Error -11: The file is not a valid schedule file.: ${WORK}/notes.vks\n")
vkcal(1 examine ${dir}/Hoops.vkn)
expect_text("${err}" "Error -11: The file is not a valid schedule file.: ${dir}/Hoops.vkn\n")
# An LZH container header whose sizes the rest cannot hold.
file(WRITE ${WORK}/cut.vks "!HZLAAAAgarbage")
vkcal(1 examine ${WORK}/cut.vks)
expect_match("${err}" "^Error -17: Unable to load/uncompress the file\\.: [^\n]+\n$")
vkcal(1 examine ${dir}/Events.vks)
expect_text("${err}" "vkcal: only two-name schedules can be examined\n")
file(REMOVE ${dir}/Hoops.vkn)
vkcal(1 examine ${dir}/Hoops.vks)
expect_match("${err}" "^Error -2: Error reading names file\\.: [^\n]*Hoops\\.vkn\\]\n$")
