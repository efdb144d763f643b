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
set(CPACK_NSIS_HELP_LINK "${QUORVANE_HOME_PAGE}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Start-menu entry: the shortcut takes its icon from the executable's own (quorvane.rc.in).
set(CPACK_PACKAGE_EXECUTABLES "quorvane;${QUORVANE_PRODUCT_NAME}")
set(quorvane_settings_key "Software\\${QUORVANE_VENDOR}\\${QUORVANE_PRODUCT_NAME}")
set(quorvane_install_key "Software\\${QUORVANE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(quorvane_uninstall_key
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
# Signs (or, without a certificate, only checksums) what CPack and makensis make: the program
# files in each staging tree, the NSIS installer and its uninstaller, the MSI package.
set(CPACK_QUORVANE_SIGN ${CMAKE_CURRENT_LIST_DIR}/windows/sign)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/SignStaged.cmake)
# One product on a PC: an installation made by the MSI package (its key names its product code,
# packaging/windows/Msi.cmake) is not replaced by this installer, which stops before it changes
# anything, with exit code 2; an NSIS installation already there, of this version or another, is
# removed first by its own uninstaller, told to keep the user's settings: one installation is
# left, with this version's files. (CPack's own way, CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL,
# would lose the settings.)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  ReadRegStr $R0 HKLM '${quorvane_install_key}' 'ProductCode'
  StrCmp $R0 '' quorvane_no_msi
    MessageBox MB_OK|MB_ICONSTOP '${QUORVANE_PRODUCT_NAME} is already installed from its MSI package ($R0). Remove that installation first, in Apps & features or with: msiexec /x $R0' /SD IDOK
    # The folder CPack's SetOutPath made, once it is no longer the working directory.
    SetOutPath '$TEMP'
    RMDir '$INSTDIR'
    SetErrorLevel 2
    Quit
  quorvane_no_msi:
  ReadRegStr $R0 SHCTX '${quorvane_uninstall_key}' 'UninstallString'
  ReadRegStr $R1 SHCTX '${quorvane_install_key}' ''
  StrCmp $R0 '' quorvane_none_installed
  StrCmp $R1 '' quorvane_none_installed
    ExecWait '$R0 /S /KEEPSETTINGS _?=$R1'
  quorvane_none_installed:
")
# Apps & features as Windows reads it: NoModify and NoRepair as DWORDs (CPack writes strings), a
# silent removal line for deployment tools, the folder and the size of the installation.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegDWORD SHCTX '${quorvane_uninstall_key}' 'NoModify' 1
  WriteRegDWORD SHCTX '${quorvane_uninstall_key}' 'NoRepair' 1
  WriteRegStr SHCTX '${quorvane_uninstall_key}' 'QuietUninstallString' '$\\\"$INSTDIR\\Uninstall.exe$\\\" /S'
  WriteRegStr SHCTX '${quorvane_uninstall_key}' 'InstallLocation' '$INSTDIR'
  \${GetSize} '$INSTDIR' '/S=0K' $R0 $R1 $R2
  WriteRegDWORD SHCTX '${quorvane_uninstall_key}' 'EstimatedSize' $R0
")
# The installer's own key goes with it (CPack removes it only after these lines, which would leave
# the vendor key behind), and the vendor key when nothing else is in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX '${quorvane_install_key}'
  DeleteRegKey /ifempty SHCTX 'Software\\${QUORVANE_VENDOR}'
")
set(CPACK_QUORVANE_SETTINGS_KEY "${quorvane_settings_key}")
set(CPACK_QUORVANE_INSTALL_KEY "${quorvane_install_key}")
set(CPACK_QUORVANE_UNINSTALL_KEY "${quorvane_uninstall_key}")

# The MSI package: its upgrade code never changes, so a newer version replaces an older one; the
# components that own the installation folder, its registry values and the Start-menu folder keep
# their codes too.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows/Msi.cmake)
set(CPACK_QUORVANE_UPGRADE_CODE "C879BBDE-E052-4887-BA60-F560AC963C0A")
set(CPACK_QUORVANE_FOLDER_COMPONENT "6D604E49-08FD-4CB3-895C-A7B1219E12B9")
set(CPACK_QUORVANE_REGISTRY_COMPONENT "0F43266C-C225-4F9B-A816-97BD4185AA56")
set(CPACK_QUORVANE_MENU_COMPONENT "E7E37879-CE1B-4DD3-873D-25238763AF1B")
include(CPack)
