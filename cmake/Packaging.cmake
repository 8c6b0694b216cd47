# Installing on a Debian system (FHS places) and the .deb package built by `cpack -G DEB`.
# The programs and the help book install from their own folders (src/app, tools/vkcal,
# cmake/HelpBook.cmake); this file installs the desktop integration in packaging/, checks it in
# CTest, and sets up CPack.
include(GNUInstallDirs)

set(velmar_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(velmar_metainfo ${velmar_packaging}/com.velmarsoftware.Calendar.metainfo.xml)
install(FILES ${velmar_packaging}/velmar-calendar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${velmar_packaging}/velmar-calendar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${velmar_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${velmar_packaging}/vkcal.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop entry and the AppStream metadata are validated as the desktops will read them.
find_program(VELMAR_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(VELMAR_APPSTREAMCLI appstreamcli)
if(VELMAR_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging_desktop_entry_valid
             COMMAND ${VELMAR_DESKTOP_FILE_VALIDATE} ${velmar_packaging}/velmar-calendar.desktop)
endif()
if(VELMAR_APPSTREAMCLI)
    add_test(NAME packaging_appstream_valid
             COMMAND ${VELMAR_APPSTREAMCLI} validate --no-net ${velmar_metainfo})
endif()

if(TARGET velmar-calendar AND TARGET vkcal)
    add_test(NAME packaging_install_layout
             COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                     -DWORK=${PROJECT_BINARY_DIR}/install_layout
                     -P ${velmar_packaging}/InstallLayout.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar-calendar)
set(CPACK_PACKAGE_VENDOR "Velmar Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calendar for team and event schedules")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmar-calendar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmar Software <support@velmarsoftware.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description (CPack puts the summary above it and indents its lines).
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmar Calendar keeps schedule files of games between two teams, entries for\n"
    "one person and plain events, and shows the ones you choose as a month\n"
    "calendar, a schedule list or a week view, which can be searched, copied and\n"
    "printed. Schedules move to and from iCalendar and CSV files. vkcal, the\n"
    "command-line companion, works on the same files without a window.")
# The libraries' packages (Qt 6, libical, zlib, the C++ runtime) as dpkg-shlibdeps finds them,
# plus the font the program's default font stands in for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
