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
expect_match("${err}" "^Error -3: Schedule file is wrong version\\.[^\n]*\n$")

vkcal(0 --help)
expect_match("${out}" "\n  dump FILE ")
expect_match("${out}" "\"repeat\": \"once\" \\| \"weekly\"")

file(REMOVE_RECURSE ${WORK})
