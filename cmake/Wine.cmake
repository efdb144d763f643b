# How the Windows build's programs run under Wine on the build machine: tests and end-to-end runs
# use QUORVANE_WINE_ENVIRONMENT (a list of NAME=value) as their environment.
#
# Wine keeps the Linux side's QT_* variables from Windows programs and passes WINEQT_* ones on
# under their QT_* names, so Qt settings go through that prefix. The cross Qt's bin/ holds the Qt
# and MinGW runtime DLLs (scripts/qt-windows puts the latter there), so one WINEPATH entry finds
# them all; plugins are found relative to Qt6Core.dll.
get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qtcore)
    get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(QUORVANE_QT_BIN_DIR ${_qtcore} DIRECTORY)

set(QUORVANE_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine/tests CACHE PATH
    "Wine prefix the unit tests run in (made on first use)")
set(QUORVANE_WINE_ENVIRONMENT
    "WINEPREFIX=${QUORVANE_WINE_PREFIX}"
    # Wine links the prefix user's Desktop and Documents to $HOME: keep them off the real one.
    "HOME=${PROJECT_BINARY_DIR}/wine/home"
    "WINEPATH=Z:${QUORVANE_QT_BIN_DIR}"
    "WINEDEBUG=-all"
    # No prompts to fetch Mono or Gecko while a prefix is made; no menu entries or file types
    # leak into the Linux desktop.
    "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
    # Qt Test and qDebug output reaches the terminal only this way under Wine.
    "WINEQT_FORCE_STDERR_LOGGING=1"
    # The offscreen platform reads fonts from a folder (by default Qt's lib/fonts, which has
    # none): Liberation, with Arial's metrics (fonts-liberation2).
    "WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2")
