# Desktop integration and the manual page. Included at the end of the top-level CMakeLists.txt,
# after src/ has installed the program into bin/ and its hand cursor into <datadir>/quorvane. The
# Debian package is built from debian/ (packaging/build-deb), with these rules as its install step.
# On Windows the program and its optional files stay together in bin/, and the installer is made
# by packaging/Windows.cmake.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/Windows.cmake)
    return()
endif()
if(NOT (UNIX AND NOT APPLE))
    return()
endif()
set(quorvane_res ${PROJECT_SOURCE_DIR}/resources)
# The desktop entry and the metainfo are named after the AppStream component id
# (cmake/Identity.cmake), which main.cpp passes to setDesktopFileName.
set(quorvane_app_id ${QUORVANE_APP_ID})

install(FILES ${quorvane_res}/desktop/${quorvane_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quorvane_res}/desktop/${quorvane_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
    install(FILES ${quorvane_res}/icons/quorvane-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvane.png)
endforeach()
install(FILES ${quorvane_res}/icons/quorvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Completes the options and, after --create, the template names, in bash.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/bash-completion/quorvane
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
# The manual page names this build's places and says whether it opens the home page.
if(QUORVANE_HOME_PAGE_AT_START)
    set(QUORVANE_MAN_HOME_PAGE [=[On one start in a hundred, chosen by a random draw at each start of the
window, the program opens the maker's home page,
.IR @QUORVANE_HOME_PAGE@ ,
in the desktop's web browser, so that its users now and then see the
maker's site.
The command line options never open it.
Builds configured with
.B \%\-DQUORVANE_HOME_PAGE_AT_START=OFF
never open it; the Debian package is built so.]=])
else()
    set(QUORVANE_MAN_HOME_PAGE [=[This build never opens the maker's home page,
.IR @QUORVANE_HOME_PAGE@ :
it was configured with
.BR \%\-DQUORVANE_HOME_PAGE_AT_START=OFF ,
so the program makes no network contact of its own.
The upstream default opens it on one start in a hundred, in the desktop's
web browser.]=])
endif()
string(CONFIGURE "${QUORVANE_MAN_HOME_PAGE}" QUORVANE_MAN_HOME_PAGE @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.1.in ${PROJECT_BINARY_DIR}/quorvane.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence terms, from the one file the Debian package also ships (debian/copyright).
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
