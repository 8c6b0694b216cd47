# vkcal dump, create and info on schedule and names files, through the program itself:
#   cmake -DVKCAL=... -DWORK=<scratch folder> -DFIXTURES=<tests/fixtures> -P VkcalFilesCli.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)

vkcal(0 info ${FIXTURES}/Hoops.vks)
expect_match("${out}" "\nfile: schedule\nkind: two-name\ndescription: Hoops 2026-27\nnames file: Hoops.vkn\nnames count: 7\ntags: Home, Away, TV, Radio, Cup, Holiday\nentries: 7\nfirst year: 2026\nlast year: 2026\n$")
vkcal(0 info ${FIXTURES}/Hoops.vkn)
expect_match("${out}" "\nfile: names\ndescription: Hoops teams\nnames: 6\nnext name ID: 9\n$")

# dump, create, dump again: the same JSON; creating over the file keeps the old one as backup.
foreach(name Events.vks Hoops.vkn)
    vkcal(0 dump ${FIXTURES}/${name})
    set(first "${out}")
    file(WRITE ${WORK}/${name}.json "${first}")
    vkcal(0 create ${WORK}/${name}.json ${WORK}/${name})
    vkcal(0 create ${WORK}/${name}.json ${WORK}/${name})
    vkcal(0 dump ${WORK}/${name})
    if(NOT out STREQUAL first)
        message(FATAL_ERROR "dump after create differs for ${name}:\n${out}")
    endif()
endforeach()
foreach(file Events.vks Events.sBK Hoops.vkn Hoops.nBK)
    if(NOT EXISTS ${WORK}/${file})
        message(FATAL_ERROR "${file} missing after two creates")
    endif()
endforeach()

# Failures: one numbered error line on stderr, exit status 1.
file(WRITE ${WORK}/plain.txt "not a schedule")
vkcal(1 dump ${WORK}/plain.txt)
expect_match("${err}" "^Error -11: The file is not a valid schedule file\\.: [^\n]*plain.txt\n$")
file(WRITE ${WORK}/bad.json "{\"file\": \"schedule\"")
vkcal(1 create ${WORK}/bad.json ${WORK}/bad.vks)
expect_match("${err}" "^Error -18: [^\n]*JSON line 1[^\n]*\n$")
file(WRITE ${WORK}/damaged.vks "VKSchedule\r")
vkcal(0 pack good ${WORK}/damaged.vks ${WORK}/damaged.packed)
vkcal(1 info ${WORK}/damaged.packed)
expect_match("${err}" "^Error -3: Schedule file is wrong version\\.: [^\n]*damaged.packed\n$")

# A file that is not a container is not a valid file of its kind; a damaged container is -17.
file(WRITE ${WORK}/plain.VKN "not names")
vkcal(1 info ${WORK}/plain.txt)
expect_match("${err}" "^Error -11: The file is not a valid schedule file\\.: [^\n]*plain.txt\n$")
foreach(command info dump)
    vkcal(1 ${command} ${WORK}/plain.VKN)
    expect_match("${err}" "^Error -10: The file is not a valid names file\\.: [^\n]*plain.VKN\n$")
endforeach()
# An LZH container header whose sizes the rest cannot hold.
file(WRITE ${WORK}/cut.vks "!HZLAAAAgarbage")
foreach(command info dump)
    vkcal(1 ${command} ${WORK}/cut.vks)
    expect_match("${err}" "^Error -17: Unable to load/uncompress the file\\.: [^\n]+\n$")
endforeach()
vkcal(1 info ${WORK}/missing.vkn)
expect_match("${err}" "^Error -2: Error reading names file\\.: [^\n]*missing.vkn\\]\n$")

# The data folder is the window program's, also without HOME.
set(VKCAL_RUN ${CMAKE_COMMAND} -E env --unset=HOME --unset=XDG_DATA_HOME
    --unset=VELMAR_CALENDAR_DATA ${VKCAL})
vkcal(0 --show Nope.vks list)
expect_match("${err}" "^Error -4: [^\n]*\\[/\\.local/share/Velmar/Calendar/Schedules/Nope\\.vks\\]\n$")
unset(VKCAL_RUN)
set(VKCAL_RUN ${VKCAL})

vkcal(0 --help)
expect_match("${out}" "\n  dump FILE ")
expect_match("${out}" "\"repeat\": \"once\" \\| \"weekly\"")

file(REMOVE_RECURSE ${WORK})
