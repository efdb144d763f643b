# Desktop integration and the manual page. Included at the end of the top-level CMakeLists.txt,
# after src/ has installed the program into QUORVANE_INSTALL_PKGLIBDIR. The Debian package is
# built from debian/ (packaging/build-deb), with these rules as its install step.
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

# bin/quorvane is a relative link, so the tree can be moved (DESTDIR, package staging) and the
# program still finds HAND-M.CUR and x/o.cjs beside the real binary: Qt resolves the link.
file(RELATIVE_PATH quorvane_link_target
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QUORVANE_INSTALL_PKGLIBDIR}/quorvane)
install(CODE "
    set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bindir}\")
    message(STATUS \"Installing: \${bindir}/quorvane -> ${quorvane_link_target}\")
    file(CREATE_LINK \"${quorvane_link_target}\" \"\${bindir}/quorvane\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvane\")
")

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
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence terms, from the one file the Debian package also ships (debian/copyright).
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
