# vkcal month through the program itself, in English:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalMonthCli.cmake

set(VKCAL_RUN ${CMAKE_COMMAND} -E env LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 ${VKCAL} --data ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()

set(days "Sun\tMon\tTue\tWed\tThu\tFri\tSat\n")

# Two named schedules: games, a weekly Sunday game from the 15th, calls with a weekly Friday
# call from the 6th; the inactive game of the 12th is left out.
vkcal(0 --show Hoops.vks --show Calls.vks month 2026-11)
expect_text("${out}" "November 2026\n${days}\
1\t2*\t3*\t4*\t5\t6*\t7\n\
8\t9\t10*\t11\t12\t13*\t14\n\
15*\t16\t17\t18\t19\t20*\t21\n\
22*\t23\t24\t25\t26\t27*\t28\n\
29*\t30\t\t\t\t\t\n\
\t\t\t\t\t\t\n")
expect_text("${err}" "")

# No preferences file: the default schedule. May 2027 starts on a Saturday.
vkcal(0 month 2027-05)
expect_text("${out}" "May 2027\n${days}\
\t\t\t\t\t\t1*\n\
2\t3\t4\t5\t6\t7\t8\n\
9\t10\t11\t12\t13\t14\t15\n\
16\t17\t18\t19\t20\t21\t22\n\
23\t24\t25\t26\t27\t28\t29\n\
30\t31\t\t\t\t\t\n")
# Nothing before the default schedule's first year.
vkcal(0 month 1949-01)
if(out MATCHES "\\*")
    message(FATAL_ERROR "a day of January 1949 is marked:\n${out}")
endif()

# The shown schedules of the preferences; the missing one is reported and left out.
file(WRITE ${WORK}/VelmrCal.cfg "[Master Schedule]\nCount=2\nFile1=Missing.vks\nFile2=Events.vks\n")
vkcal(0 month 2010-03)
expect_text("${out}" "March 2010\n${days}\
\t1\t2\t3*\t4*\t5\t6\n\
7\t8\t9\t10*\t11\t12\t13\n\
14\t15\t16\t17*\t18\t19\t20\n\
21\t22\t23\t24*\t25\t26\t27\n\
28\t29\t30\t31*\t\t\t\n\
\t\t\t\t\t\t\n")
if(NOT err MATCHES "Missing.vks")
    message(FATAL_ERROR "no error about Missing.vks:\n${err}")
endif()

vkcal(1 month 2026-13)
vkcal(1 month 10000-01)
vkcal(1 month)
