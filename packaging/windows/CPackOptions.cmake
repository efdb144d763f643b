# Read by cpack for each package it makes, after the values given to it with -D: everything that
# follows from the version is set here, so both packages of a version agree.
set(CPACK_PACKAGE_FILE_NAME quorvane-${CPACK_PACKAGE_VERSION}-win64)

if(CPACK_GENERATOR STREQUAL "NSIS")
    # The installer's own version information (its Properties > Details), as the program's; the
    # installer and its uninstaller signed as they are written (packaging/windows/sign); an
    # installation's folder, the one it was given, kept for the next version (/D still wins); the
    # settings the program wrote for the account that runs the removal go once the files have,
    # unless a newer version's installer runs the removal (/KEEPSETTINGS) and the settings stay.
    string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?" numeric "${CPACK_PACKAGE_VERSION}")
    string(REPLACE "." ";" parts "${numeric}")
    list(LENGTH parts count)
    while(count LESS 4)
        list(APPEND parts 0)
        math(EXPR count "${count} + 1")
    endwhile()
    list(JOIN parts "." four_part)
    set(CPACK_NSIS_DEFINES "${CPACK_QUORVANE_NSIS_TARGET}
  !include FileFunc.nsh
  VIProductVersion ${four_part}
  VIFileVersion ${four_part}
  VIAddVersionKey /LANG=1033 ProductName \"${CPACK_QUORVANE_PRODUCT_NAME}\"
  VIAddVersionKey /LANG=1033 CompanyName \"${CPACK_PACKAGE_VENDOR}\"
  VIAddVersionKey /LANG=1033 FileDescription \"${CPACK_QUORVANE_PRODUCT_NAME} installer\"
  VIAddVersionKey /LANG=1033 FileVersion \"${CPACK_PACKAGE_VERSION}\"
  VIAddVersionKey /LANG=1033 ProductVersion \"${CPACK_PACKAGE_VERSION}\"
  VIAddVersionKey /LANG=1033 LegalCopyright \"${CPACK_QUORVANE_COPYRIGHT}\"
  !finalize '\"${CPACK_QUORVANE_SIGN}\" \"%1\"' = 0
  !uninstfinalize '\"${CPACK_QUORVANE_SIGN}\" \"%1\"' = 0
  InstallDirRegKey HKLM \"${CPACK_QUORVANE_INSTALL_KEY}\" \"\"
  Function un.onUninstSuccess
    \${un.GetParameters} $R0
    ClearErrors
    \${un.GetOptions} $R0 '/KEEPSETTINGS' $R1
    IfErrors 0 quorvane_settings_kept
      DeleteRegKey HKCU '${CPACK_QUORVANE_SETTINGS_KEY}'
      DeleteRegKey /ifempty HKCU 'Software\\${CPACK_PACKAGE_VENDOR}'
    quorvane_settings_kept:
  FunctionEnd
")
endif()
