# The Windows installer (cpack -G NSIS, makensis runs on Linux too). Included from Install.cmake on
# Windows builds. The program needs its Qt DLLs and plugins and the MinGW runtime beside it, in
# the layout Qt looks for first: DLLs next to the .exe, plugins in folders named by their kind.
set(quorvane_bindir ${QUORVANE_INSTALL_PKGLIBDIR})

get_target_property(quorvane_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT quorvane_qtcore)
    get_target_property(quorvane_qtcore Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(quorvane_qtbin ${quorvane_qtcore} DIRECTORY)
get_filename_component(quorvane_qtplugins ${quorvane_qtbin}/../plugins ABSOLUTE)
install(FILES ${quorvane_qtbin}/Qt6Core.dll ${quorvane_qtbin}/Qt6Gui.dll ${quorvane_qtbin}/Qt6Widgets.dll
        DESTINATION ${quorvane_bindir})
install(FILES ${quorvane_qtplugins}/platforms/qwindows.dll DESTINATION ${quorvane_bindir}/platforms)
install(FILES ${quorvane_qtplugins}/imageformats/qjpeg.dll ${quorvane_qtplugins}/imageformats/qico.dll
        DESTINATION ${quorvane_bindir}/imageformats)
if(EXISTS ${quorvane_qtplugins}/styles/qwindowsvistastyle.dll)
    install(FILES ${quorvane_qtplugins}/styles/qwindowsvistastyle.dll DESTINATION ${quorvane_bindir}/styles)
endif()

# The compiler's own runtime: C++ library, unwinder, and the posix threads under std::thread.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The compiler echoes a bare name for a file it does not have.
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "MinGW runtime ${dll} not found")
    endif()
    get_filename_component(path ${path} REALPATH)
    install(FILES ${path} DESTINATION ${quorvane_bindir})
endforeach()

set(CPACK_GENERATOR NSIS)
# A 64-bit installer for a 64-bit program, from the amd64 stubs Debian's nsis ships: it also runs
# where a Wine has no 32-bit side. It installs under "Program Files", not "Program Files (x86)".
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Kestravon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_PAGE}")
set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvane")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quorvane")
set(CPACK_STRIP_FILES ON)
# Without this CPack shows CMake's own licence.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_LIST_DIR}/windows/license.txt)
set(CPACK_PACKAGE_ICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)

set(CPACK_NSIS_PACKAGE_NAME "Quorvane Talsive Grendol Moquet Ossely Vantrice")
set(CPACK_NSIS_DISPLAY_NAME "Quorvane Talsive Grendol Moquet Ossely Vantrice")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${quorvane_bindir}\\\\quorvane.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${quorvane_bindir})
set(CPACK_NSIS_CONTACT "${QUORVANE_SUPPORT_EMAIL}")
set(CPACK_NSIS_URL_INFO_ABOUT "${QUORVANE_HOME_PAGE}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Start-menu entry: the shortcut takes its icon from the executable's own (quorvane.rc).
set(CPACK_PACKAGE_EXECUTABLES "quorvane;Quorvane Talsive Grendol Moquet Ossely Vantrice")
# The settings the program wrote go with it, and so does the installer's own key (CPack removes
# that one only after these lines, which would leave the vendor key behind); each vendor key only
# when nothing else is in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey HKCU 'Software\\\\Kestravon\\\\Quorvane Talsive Grendol Moquet Ossely Vantrice'
  DeleteRegKey /ifempty HKCU 'Software\\\\Kestravon'
  DeleteRegKey SHCTX 'Software\\\\Kestravon\\\\Quorvane'
  DeleteRegKey /ifempty SHCTX 'Software\\\\Kestravon'
")
include(CPack)
