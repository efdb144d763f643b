# The Windows installers (cpack: NSIS and, through wixl, MSI; both run on Linux). Included from
# Install.cmake on Windows builds. The program needs its Qt DLLs and plugins and the MinGW runtime
# beside it, in the layout Qt looks for first: DLLs next to the .exe, plugins in folders named by
# their kind.
set(quorvane_bindir ${QUORVANE_INSTALL_PROGRAMDIR})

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

# The MSI package's custom action: it removes the user's settings with the program
# (packaging/windows/RemoveUserSettings.cpp). Not installed; the package carries it.
add_library(quorvane_msi_actions MODULE ${CMAKE_CURRENT_LIST_DIR}/windows/RemoveUserSettings.cpp)
target_link_libraries(quorvane_msi_actions PRIVATE msi)
target_link_options(quorvane_msi_actions PRIVATE -static -s)
set_target_properties(quorvane_msi_actions PROPERTIES
    PREFIX "" OUTPUT_NAME quorvane-msi-actions AUTOMOC OFF
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Two packages from the same installed tree: the NSIS installer (.exe) and, through CPack's
# External generator, the MSI package (packaging/windows/Msi.cmake, made with wixl).
set(CPACK_GENERATOR "NSIS;External")
# The values below reach cpack exactly as written here.
set(CPACK_VERBATIM_VARIABLES ON)
# What depends on the version is worked out when cpack runs (packaging/windows/CPackOptions.cmake),
# so that `cpack -D CPACK_PACKAGE_VERSION=…` makes both packages of another version alike.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/CPackOptions.cmake)
# A 64-bit installer for a 64-bit program, from the amd64 stubs Debian's nsis ships: it also runs
# where a Wine has no 32-bit side. It installs under "Program Files", not "Program Files (x86)".
set(CPACK_QUORVANE_NSIS_TARGET "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The copyright sign is not ASCII: makensis reads the script CPack writes as the UTF-8 it is.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "${QUORVANE_VENDOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_PAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvane")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quorvane")
set(CPACK_STRIP_FILES ON)
set(CPACK_QUORVANE_PRODUCT_NAME "${QUORVANE_PRODUCT_NAME}")
set(CPACK_QUORVANE_COPYRIGHT "${QUORVANE_COPYRIGHT}")
set(CPACK_QUORVANE_BINDIR "${quorvane_bindir}")
# Without this CPack shows CMake's own licence.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_LIST_DIR}/windows/license.txt)
set(CPACK_PACKAGE_ICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)

set(CPACK_NSIS_PACKAGE_NAME "${QUORVANE_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${QUORVANE_PRODUCT_NAME}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/quorvane.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "${quorvane_bindir}\\quorvane.exe")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${quorvane_bindir})
set(CPACK_NSIS_CONTACT "${QUORVANE_SUPPORT_EMAIL}")
set(CPACK_NSIS_URL_INFO_ABOUT "${QUORVANE_HOME_PAGE}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Start-menu entry: the shortcut takes its icon from the executable's own (quorvane.rc.in).
set(CPACK_PACKAGE_EXECUTABLES "quorvane;${QUORVANE_PRODUCT_NAME}")
set(quorvane_settings_key "Software\\${QUORVANE_VENDOR}\\${QUORVANE_PRODUCT_NAME}")
set(quorvane_install_key "Software\\${QUORVANE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
# An installation already there, of this version or another, is removed first by its own
# uninstaller, told to keep the user's settings: one installation is left, with this version's
# files. (CPack's own way, CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL, would lose the settings.)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  ReadRegStr $R0 SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'UninstallString'
  ReadRegStr $R1 SHCTX '${quorvane_install_key}' ''
  StrCmp $R0 '' quorvane_none_installed
  StrCmp $R1 '' quorvane_none_installed
    ExecWait '$R0 /S /KEEPSETTINGS _?=$R1'
  quorvane_none_installed:
")
# The settings the program wrote go with it, unless a newer version replaces it (above); so does
# the installer's own key (CPack removes that one only after these lines, which would leave the
# vendor key behind); each vendor key only when nothing else is in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  \${un.GetParameters} $R0
  ClearErrors
  \${un.GetOptions} $R0 '/KEEPSETTINGS' $R1
  IfErrors 0 quorvane_settings_kept
    DeleteRegKey HKCU '${quorvane_settings_key}'
    DeleteRegKey /ifempty HKCU 'Software\\${QUORVANE_VENDOR}'
  quorvane_settings_kept:
  DeleteRegKey SHCTX '${quorvane_install_key}'
  DeleteRegKey /ifempty SHCTX 'Software\\${QUORVANE_VENDOR}'
")

# The MSI package: its upgrade code never changes, so a newer version replaces an older one; the
# component that owns the installation folder keeps its code too.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows/Msi.cmake)
set(CPACK_QUORVANE_UPGRADE_CODE "C879BBDE-E052-4887-BA60-F560AC963C0A")
set(CPACK_QUORVANE_FOLDER_COMPONENT "6D604E49-08FD-4CB3-895C-A7B1219E12B9")
set(CPACK_QUORVANE_MSI_ACTIONS ${PROJECT_BINARY_DIR}/quorvane-msi-actions.dll)
include(CPack)
