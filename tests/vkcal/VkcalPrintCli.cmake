# vkcal print through the program itself, in English (Letter paper, inches), read back with
# pdftotext and pdfinfo:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalPrintCli.cmake

cmake_policy(SET CMP0007 NEW)
set(VKCAL_RUN ${CMAKE_COMMAND} -E env LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 ${VKCAL} --data ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFINFO pdfinfo REQUIRED)

# The text of a PDF (pages separated by form feeds), with its layout kept.
function(pdf_text pdf)
    execute_process(COMMAND ${PDFTOTEXT} -layout ${pdf} - OUTPUT_VARIABLE text RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "pdftotext ${pdf} failed")
    endif()
    set(text "${text}" PARENT_SCOPE)
endfunction()

function(pdf_info pdf)
    execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
    set(info "${info}" PARENT_SCOPE)
endfunction()

# The calendar: twelve landscape months, each its header, weekday names and days, the footer.
vkcal(0 --show Hoops.vks print calendar 2010 -o ${WORK}/calendar.pdf)
expect_text("${out}" "pages: 12\n")
pdf_info(${WORK}/calendar.pdf)
expect_match("${info}" "Pages: +12\n")
expect_match("${info}" "Title: +Velmar Calendar: January 2010\n")
expect_match("${info}" "Page size: +792 x 612 pts")
pdf_text(${WORK}/calendar.pdf)
string(ASCII 12 form_feed)
string(REPLACE "${form_feed}" ";" pages "${text}")
list(GET pages 4 may)
expect_match("${may}" "May 2010")
expect_match("${may}" "Sun +Mon +Tue +Wed +Thu +Fri +Sat")
expect_match("${may}" "\n *1\n")          # 1 May 2010 is a Saturday: alone on the first week row
expect_match("${may}" "30 +31")           # and 30, 31 on the sixth
expect_match("${may}" "Velmar Calendar")

# The schedule list: a clean table of every row, the title of the filters and the page number.
vkcal(0 --show Hoops.vks --show Calls.vks print schedule -o ${WORK}/schedule.pdf)
expect_text("${out}" "pages: 1\n")
pdf_text(${WORK}/schedule.pdf)
expect_match("${text}" "Velmar Calendar: All Schedules +1\n")
expect_match("${text}" "11/2/26 +Miami\n")
expect_match("${text}" "Denver: called re: his order +11:30 AM +Urgent\n")
expect_match("${text}" "12/25/26 +Atlanta at Miami +Holiday +Dec 25\n")
vkcal(0 --show Hoops.vks --show Calls.vks print schedule --schedule 1 --name 6 -o ${WORK}/one.pdf)
pdf_text(${WORK}/one.pdf)
expect_match("${text}" "Velmar Calendar: Client calls: Miami +1\n")

# Selected rows: rows 2 and 3 of the list only, the heading says so.
vkcal(0 --show Hoops.vks --show Calls.vks print schedule --rows 2-3 -o ${WORK}/rows.pdf)
pdf_text(${WORK}/rows.pdf)
expect_match("${text}" "All Schedules \\(Selected Dates\\)")
expect_match("${text}" "Denver: called re: his order")
expect_match("${text}" "Atlanta at Boston")
if(text MATCHES "Miami at Dallas|Chicago")
    message(FATAL_ERROR "rows 2-3 printed more:\n${text}")
endif()

# Two columns a page with the font, margins, orientation and grid given as options.
vkcal(0 --show Hoops.vks --show Calls.vks print schedule --columns 2 --landscape --font "Liberation Serif"
      --size 9 --margins 0.5,0.5,0.5,0.5in --grid -o ${WORK}/two.pdf)
pdf_info(${WORK}/two.pdf)
expect_match("${info}" "Page size: +792 x 612 pts")
pdf_text(${WORK}/two.pdf)
# Nine rows fill only the left half.
expect_match("${text}" "11/2/26 +Miami\n")
expect_match("${text}" "12/25/26 +Atlanta at Miami +Holiday +Dec 25\n")

# The week; an entry's "|" and "{$PAGE}" are printed as typed.
vkcal(0 dump ${FIXTURES}/Events.vks)
string(REPLACE "Noon meeting" "Gate A|B {$PAGE}" json "${out}")
file(WRITE ${WORK}/marks.json "${json}")
vkcal(0 create ${WORK}/marks.json ${WORK}/Schedules/Marks.vks)
vkcal(0 --show Marks.vks print week 2010-03-01 -o ${WORK}/week.pdf)
pdf_text(${WORK}/week.pdf)
expect_match("${text}" "Velmar Calendar: Games/Events: One Week +1\n")
expect_match("${text}" "Gate A\\|B {\\$PAGE} +12:00 PM")
expect_match("${text}" "Café night € 5 +7:00 PM +Music; Outdoor +Wed")

# The preferences' week layout: landscape and a large font.
file(WRITE ${WORK}/VelmrCal.cfg "[Print]\nWeekOrientation=1\nWeekFontSize=20\n")
vkcal(0 --show Events.vks print week 2010-03-01 -o ${WORK}/week2.pdf)
pdf_info(${WORK}/week2.pdf)
expect_match("${info}" "Page size: +792 x 612 pts")
file(REMOVE ${WORK}/VelmrCal.cfg)

# Copies, collation and a page range.
vkcal(0 --show Hoops.vks print calendar 2010 --pages 2-3 --copies 2 -o ${WORK}/copies.pdf)
expect_text("${out}" "pages: 12\n")
pdf_text(${WORK}/copies.pdf)
string(REGEX MATCHALL "(February|March) 2010" order "${text}")
expect_text("${order}" "February 2010;February 2010;March 2010;March 2010")
vkcal(0 --show Hoops.vks print calendar 2010 --pages 2-3 --copies 2 --collate -o ${WORK}/sets.pdf)
pdf_text(${WORK}/sets.pdf)
string(REGEX MATCHALL "(February|March) 2010" order "${text}")
expect_text("${order}" "February 2010;March 2010;February 2010;March 2010")

# Errors: as every vkcal error, on one line, exit status 1.
vkcal(1 --show Hoops.vks print calendar 2010 --pages 3-2 -o ${WORK}/bad.pdf)
expect_text("${err}" "Error -38: Invalid page number.: 3-2\n")
vkcal(1 --show Hoops.vks print calendar 2010 --pages 1-13 -o ${WORK}/bad.pdf)
vkcal(1 print schedule)
expect_match("${err}" "^vkcal: print: give either -o OUT.pdf or --printer NAME")
vkcal(1 print month 2010 -o ${WORK}/bad.pdf)
expect_match("${err}" "^vkcal: print: unknown report month")
vkcal(1 print calendar 2010 --rows 1-2 -o ${WORK}/bad.pdf)
expect_match("${err}" "unexpected argument --rows")
vkcal(1 print schedule --margins 1,2 -o ${WORK}/bad.pdf)
expect_match("${err}" "--margins needs four numbers")
# The schedule list's filters are checked as for list, the messages naming print.
vkcal(1 --show Hoops.vks print schedule --schedule 1 -o ${WORK}/bad.pdf)
expect_text("${err}" "vkcal: print: --schedule 1 is not a loaded schedule (-1 for all, or 0 to 0)\n")
vkcal(1 --show Events.vks print schedule --schedule 0 --name 0 -o ${WORK}/bad.pdf)
expect_match("${err}" "^vkcal: print: --schedule 0 has no names[^\n]*\n$")
vkcal(1 --show Hoops.vks print schedule --name 3 -o ${WORK}/bad.pdf)
expect_text("${err}" "vkcal: print: --name needs --schedule\n")
vkcal(1 print schedule --printer "No Such Printer")
expect_match("${err}" "there is no printer No Such Printer")
vkcal(1 --show Events.vks print week 2010-03-01 -o ${WORK}/no/such/folder/week.pdf)
expect_text("${err}" "Error -7: Error printing.: Games/Events\n")
vkcal(1 --show Hoops.vks print schedule --margins 6,6,1,1in -o ${WORK}/bad.pdf)
expect_match("${err}" "^Error -7: Error printing.: ")
if(EXISTS ${WORK}/bad.pdf)
    message(FATAL_ERROR "a failed print left a file")
endif()

# A German session (decimal comma, A4, millimetres): the column widths still read, every row
# is printed with the page-number column an inch from the right.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ${VKCAL}
                        --data ${WORK} --show Hoops.vks print schedule -o ${WORK}/de.pdf
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "German print failed: ${out}${err}")
endif()
pdf_info(${WORK}/de.pdf)
expect_match("${info}" "Page size: +595(\\.[0-9]+)? x 842(\\.[0-9]+)? pts")
pdf_text(${WORK}/de.pdf)
expect_match("${text}" "Velmar Calendar: All Schedules +1\n")
expect_match("${text}" "Atlanta at Miami")
