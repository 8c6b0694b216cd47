# vkcal export-ics, import-ics, export-csv and import-csv through the program itself:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalInterchangeCli.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()
set(S ${WORK}/Schedules)

# A file's text with its CR LF line ends as LF, for matching.
function(read_lines file var)
    file(READ ${file} text)
    string(REPLACE "\r" "" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Export two schedules, import the calendar back: every active entry comes in, nothing reported.
vkcal(0 --data ${WORK} export-ics --show Hoops.vks --show Events.vks ${WORK}/both.ics)
file(READ ${WORK}/both.ics ics)
file(READ ${WORK}/both.ics hex HEX)
string(FIND "${hex}" "0d0a454e443a5643414c454e4441520d0a" crlf)  # CR LF END:VCALENDAR CR LF
if(crlf EQUAL -1)
    message(FATAL_ERROR "the calendar's lines do not end with CR LF")
endif()
# A ";" would split the text into several arguments of the helpers.
string(REPLACE ";" "," ics "${ics}")
string(REPLACE "\r" "" ics "${ics}")
expect_match("${ics}" "^BEGIN:VCALENDAR\n")
expect_match("${ics}" "\nRRULE:FREQ=YEARLY,BYMONTHDAY=29,BYMONTH=2\n")
expect_match("${ics}" "\nDTSTART,VALUE=DATE:20261225\n")
vkcal(0 --data ${WORK} import-ics ${WORK}/both.ics ${S}/Both.vks --description "Both, imported")
expect_text("${out}" "")
vkcal(0 info ${S}/Both.vks)
expect_match("${out}" "\nkind: no-name\ndescription: Both, imported\n")
expect_match("${out}" "\nentries: 12\nfirst year: 2004\nlast year: 2026\n")
vkcal(0 --data ${WORK} --show Both.vks list)
expect_match("${out}" "\tCafé night € 5\t")

# What cannot be kept is listed on standard output.
file(WRITE ${WORK}/rule.ics [[BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//T//T//EN
BEGIN:VEVENT
UID:1@t
DTSTAMP:20270101T000000Z
DTSTART:20270314T200000
SUMMARY:Final
RRULE:FREQ=DAILY;COUNT=3
END:VEVENT
END:VCALENDAR
]])
vkcal(0 import-ics ${WORK}/rule.ics ${WORK}/rule.vks)
string(REPLACE ";" "," out "${out}")
expect_text("${out}" "\"Final\": the rule FREQ=DAILY,COUNT=3 cannot be kept, imported once, on 2027-03-14\n")
vkcal(0 info ${WORK}/rule.vks)
expect_match("${out}" "\ndescription: rule\n")

file(WRITE ${WORK}/notes.ics "shopping list\n")
vkcal(1 import-ics ${WORK}/notes.ics ${WORK}/notes.vks)
expect_text("${err}" "vkcal: The file is not an iCalendar file (no VCALENDAR).\n")
if(EXISTS ${WORK}/notes.vks)
    message(FATAL_ERROR "a refused import wrote notes.vks")
endif()

# CSV out and back in gives the same CSV again, for a names file and a one-name schedule.
vkcal(0 export-csv ${S}/Hoops.vkn ${WORK}/names.csv)
read_lines(${WORK}/names.csv names_csv)
expect_match("${names_csv}" "^ID,First/Place,Last/Team,Combined\n1,Atlanta,Hawks,Atlanta Hawks\n")
vkcal(0 import-csv ${WORK}/names.csv ${WORK}/Teams.vkn)
vkcal(0 export-csv ${WORK}/Teams.vkn ${WORK}/names2.csv)
expect_same(${WORK}/names.csv ${WORK}/names2.csv)

vkcal(0 export-csv ${S}/Calls.vks ${WORK}/calls.csv)
read_lines(${WORK}/calls.csv calls_csv)
expect_match("${calls_csv}" "^Date,Time,Repeat,Tags,Inactive,Name 1 ID,Name 1,Event text\n")
expect_match("${calls_csv}" "\n2026-11-02,11:30,once,Urgent,,5,Denver Nuggets,called re: his order\n")
vkcal(0 import-csv ${WORK}/calls.csv ${WORK}/Calls2.vks --names ${WORK}/Teams.vkn)
vkcal(0 export-csv ${WORK}/Calls2.vks ${WORK}/calls2.csv)
read_lines(${WORK}/calls2.csv calls2_csv)
expect_match("${calls2_csv}" "\n2026-11-06,09:00,weekly,,,1,Atlanta Hawks,weekly check-in\n")

# A spreadsheet's file with a name the names file lacks is refused, the row named.
# Starts with a byte-order mark, as spreadsheets write it.
file(WRITE ${WORK}/games.csv "﻿Date,Time,Name 1,Name 2\r\n2027-01-05,19:30,Miami Heat,Dallas Mavericks\r\n2027-01-06,19:30,Miami Heat,Seattle\r\n")
vkcal(1 import-csv ${WORK}/games.csv ${WORK}/games.vks --names ${S}/Hoops.vkn)
expect_text("${err}" "${WORK}/games.csv: line 3: Name 2 \"Seattle\" is not in the names file\nvkcal: The CSV file was not imported.\n")
vkcal(1 import-csv ${WORK}/games.csv ${WORK}/games.vks)
expect_match("${err}" "name the names file")

# Files that cannot be read or written: one line on stderr, the numbered error, exit 1. An input
# that cannot be read is the error of the file being made (as for create), an export that cannot
# be written -8; schedule and names files give the errors dump gives for them.
file(WRITE ${WORK}/plain.txt "not a folder")
foreach(case
        "import-ics|${WORK}/missing.ics|${WORK}/m.vks|Error -18: Error writing the new schedule to disk.: No such file or directory [${WORK}/missing.ics]"
        "import-csv|${WORK}/missing.csv|${WORK}/m.vks|Error -18: Error writing the new schedule to disk.: No such file or directory [${WORK}/missing.csv]"
        "import-csv|${WORK}/missing.csv|${WORK}/m.vkn|Error -20: Error writing the names to disk.: No such file or directory [${WORK}/missing.csv]"
        "export-csv|${S}/Missing.vks|${WORK}/m.csv|Error -4: Error reading schedule file.: No such file or directory [${S}/Missing.vks]"
        "export-csv|${S}/Missing.vkn|${WORK}/m.csv|Error -2: Error reading names file.: No such file or directory [${S}/Missing.vkn]"
        "export-csv|${WORK}/names.csv|${WORK}/m.csv|Error -11: The file is not a valid schedule file.: ${WORK}/names.csv"
        "export-csv|${S}/Hoops.vks|${WORK}/plain.txt/m.csv|Error -8: Unable to save/compress the file.: Not a directory [${WORK}/plain.txt/m.csv]"
        "export-ics|--show|Hoops.vks|Error -8: Unable to save/compress the file.: Not a directory [${WORK}/plain.txt/m.ics]")
    string(REPLACE "|" ";" words "${case}")
    list(POP_BACK words expected)
    if(words MATCHES "^export-ics")
        list(APPEND words ${WORK}/plain.txt/m.ics)
    endif()
    vkcal(1 --data ${WORK} ${words})
    expect_text("${err}" "${expected}\n")
endforeach()
file(WRITE ${WORK}/plain.vkn "not names")
vkcal(1 export-csv ${WORK}/plain.vkn ${WORK}/m.csv)
expect_text("${err}" "Error -10: The file is not a valid names file.: ${WORK}/plain.vkn\n")
file(WRITE ${WORK}/cut.vks "!HZLAAAAgarbage")
vkcal(1 export-csv ${WORK}/cut.vks ${WORK}/m.csv)
expect_match("${err}" "^Error -17: Unable to load/uncompress the file\\.: [^\n]+\n$")
# The names file of a CSV import that is not there.
vkcal(1 import-csv ${WORK}/calls.csv ${WORK}/m.vks --names ${WORK}/Missing.vkn)
expect_match("${err}" "^Error -2: Error reading names file\\.: [^\n]*Missing\\.vkn\\]\n$")
foreach(name m.vks m.vkn m.csv plain.txt/m.ics)
    if(EXISTS ${WORK}/${name})
        message(FATAL_ERROR "a failed command wrote ${name}")
    endif()
endforeach()
# Command-line mistakes stay plain vkcal lines.
vkcal(1 import-csv ${WORK}/calls.csv ${WORK}/m.txt)
expect_match("${err}" "^vkcal: usage: vkcal import-csv ")

vkcal(0 --help)
expect_match("${out}" "\n  export-ics \\[--show FILE\\]\\.\\.\\. OUT\\.ics +write the shown schedules")
expect_match("${out}" "\n  import-csv IN\\.csv OUT\\.vks\\|OUT\\.vkn \\[--names FILE\\.vkn\\] ")

file(REMOVE_RECURSE ${WORK})
