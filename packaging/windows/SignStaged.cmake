# Run by cpack for each package (CPACK_PRE_BUILD_SCRIPTS, packaging/Windows.cmake) once the files
# are staged, stripped included, and before they are packed: every executable and DLL the package
# installs is signed there (packaging/windows/sign), so what lands on a PC carries the signature.
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_DIRECTORY}/*.exe" "${CPACK_TEMPORARY_DIRECTORY}/*.dll")
if(NOT binaries)
    message(FATAL_ERROR "sign: no executables in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
execute_process(COMMAND "${CPACK_QUORVANE_SIGN}" ${binaries} RESULT_VARIABLE result
                ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "sign failed (${result}):\n${said}")
endif()
