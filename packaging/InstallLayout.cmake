# `cmake --install` of a built tree into a scratch root puts every file in its FHS place, and the
# help book where the installed program looks for it (bin/../share/velmar-calendar/help):
#   cmake -DBUILD=<build folder> -DWORK=<scratch folder> -P InstallLayout.cmake

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}${err}")
endif()
foreach(file bin/velmar-calendar bin/vkcal
             share/velmar-calendar/help/index.html share/velmar-calendar/help/610.html
             share/applications/velmar-calendar.desktop
             share/icons/hicolor/scalable/apps/velmar-calendar.svg
             share/metainfo/com.velmarsoftware.Calendar.metainfo.xml share/man/man1/vkcal.1)
    if(NOT EXISTS ${WORK}/usr/${file})
        message(FATAL_ERROR "/usr/${file} was not installed")
    endif()
endforeach()
get_filename_component(book ${WORK}/usr/bin/../share/velmar-calendar/help/index.html ABSOLUTE)
if(NOT EXISTS ${book})
    message(FATAL_ERROR "the installed program would not find its help book at ${book}")
endif()
execute_process(COMMAND ${WORK}/usr/bin/vkcal --help RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "\n  export-ics ")
    message(FATAL_ERROR "the installed vkcal does not run:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
