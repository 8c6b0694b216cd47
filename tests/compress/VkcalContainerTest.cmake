# vkcal pack, unpack and info on temporary files:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalContainerTest.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)

# Round trips of a text file and of a binary file through both codecs.
set(text "${WORK}/plain text é.txt")
string(REPEAT "Miami at Dallas, 19:30.\r\nAtlanta at Boston, 20:00.\r\n" 2000 body)
file(WRITE "${text}" "${body}")
foreach(input IN ITEMS "${text}" ${FIXTURES}/Hoops.vks)
    foreach(mode good fast)
        vkcal(0 pack ${mode} "${input}" ${WORK}/packed.${mode})
        vkcal(0 unpack ${WORK}/packed.${mode} ${WORK}/back.${mode})
        expect_same("${input}" ${WORK}/back.${mode})
    endforeach()
endforeach()

vkcal(0 info ${WORK}/packed.fast)
expect_match("${out}" "^method: LZRW1/KH\nstored size: [0-9]+\noriginal size: 176\n")

# A file written by another implementation.
vkcal(0 info ${FIXTURES}/Hoops.vks)
expect_match("${out}" "^method: LZH\nstored size: 176\noriginal size: 232\n")
vkcal(0 unpack ${FIXTURES}/Hoops.vks ${WORK}/Hoops.payload)
file(READ ${WORK}/Hoops.payload head LIMIT 10)
expect_match("${head}" "^VKSchedule$")

# Failures: one line on stderr, exit status 1, nothing written.
vkcal(1 unpack "${text}" ${WORK}/never)
if(NOT err STREQUAL "Error -17: Unable to load/uncompress the file.: Lzrw1 decompression : input stream contains no valid header !\n")
    message(FATAL_ERROR "unexpected message: ${err}")
endif()
if(EXISTS ${WORK}/never)
    message(FATAL_ERROR "a failed unpack left a file")
endif()
vkcal(1 info "${text}")
expect_match("${err}" "^Error -11: The file is not a valid schedule file\\.: [^\n]*\n$")
vkcal(1 unpack ${WORK}/missing ${WORK}/never)
expect_match("${err}" "^Error -17: [^\n]*missing\\]\n$")
vkcal(1 pack best "${text}" ${WORK}/never)
expect_match("${err}" "^vkcal: usage: vkcal pack good\\|fast IN OUT\n$")
vkcal(1 frobnicate)
expect_match("${err}" "^vkcal: unknown command frobnicate[^\n]*\n$")
vkcal(1)

vkcal(0 --help)
foreach(command pack unpack info)
    expect_match("${out}" "\n  ${command} ")
endforeach()
vkcal(0 --data ${WORK} info ${FIXTURES}/Calls.vks)
expect_match("${out}" "^method: LZRW1/KH\n")

file(REMOVE_RECURSE ${WORK})
