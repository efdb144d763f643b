# Who the program is, each in one place: the code gets these through the generated
# common/Config.h (src/common/Config.h.in), the packages through packaging/Install.cmake. The
# version is project()'s, PROJECT_VERSION.
set(QUORVANE_PRODUCT_NAME "Quorvane Talsive Grendol Moquet Ossely Vantrice")
# The maker, also the organisation the settings are kept under (Kestravon/<product name>).
set(QUORVANE_VENDOR "Kestravon")
# The copyright line of the Windows version information and installers.
set(QUORVANE_COPYRIGHT "© 2026 ${QUORVANE_VENDOR}")
# The AppStream component id, reverse-DNS under the maker's domain (quorvane.example): the desktop
# entry and the metainfo are named after it, and Wayland compositors find the window's entry by it.
set(QUORVANE_APP_ID "example.quorvane.quorvane")
set(QUORVANE_SUPPORT_EMAIL "support@quorvane.example" CACHE STRING
    "Address the error dialog asks users to write to")
set(QUORVANE_HOME_PAGE "https://quorvane.example/" CACHE STRING
    "Maker's home page, opened on one start in a hundred")
