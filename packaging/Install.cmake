# Desktop integration and the Debian package. Included at the end of the top-level CMakeLists.txt,
# after src/ has installed the program into QUORVANE_INSTALL_PKGLIBDIR.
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
# The AppStream component id, reverse-DNS under the maker's domain (quorvane.example). The desktop
# entry and the metainfo are named after it, and main.cpp passes it to setDesktopFileName so
# Wayland compositors find the entry (and its icon) for the window.
set(quorvane_app_id example.quorvane.quorvane)

# bin/quorvane is a relative link, so the tree can be moved (DESTDIR, cpack staging) and the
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
# Debian wants every package to carry its licence terms here.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Kestravon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kestravon <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_PAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestravon <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's platform and image-format plugins (xcb, jpeg, ico) are in libqt6gui6, which the linked
# libraries pull in already; dpkg-shlibdeps finds the rest.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured in Arial; on Debian the metric-compatible Liberation Sans
# (fc-match Arial) stands in for it, so captions keep their size and do not wrap or clip.
# CPack adds this to what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# The program ends at start-up when no application opens presentation templates. Qt's own
# translations let its dialogs (the folder picker) speak the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-impress, hicolor-icon-theme, qt6-translations-l10n")
# The long description; CPack puts the summary above it and indents each line.
set(CPACK_PACKAGE_DESCRIPTION "Quorvane Talsive Grendol Moquet Ossely Vantrice carries sixteen business
presentation templates inside its executable. Pick one in the list, choose a
folder, and it writes the template there and opens it in the presentation
application registered on the desktop, such as LibreOffice Impress.")
include(CPack)
