# Makes the MSI package with wixl (Debian package wixl, built from msitools). CPack runs this as its
# External generator (packaging/Windows.cmake), after installing the same tree the NSIS installer
# is made from into CPACK_TEMPORARY_DIRECTORY; every CPACK_ variable is set, CPACK_PACKAGE_VERSION
# included, so a version given to cpack with -D reaches both installers alike.
#
# The package installs per machine into "Program Files\<install directory>" (64-bit), puts the
# program on the Start menu with its icon, and replaces an older version of itself: the upgrade
# code is fixed, each version gets its own product code, and the older version is removed after
# the newer one is in place. Removing the program for good also removes the settings it wrote for
# the user who removes it (packaging/windows/RemoveUserSettings.cpp), as the NSIS uninstaller does.

set(tree "${CPACK_TEMPORARY_DIRECTORY}")
# wixl takes only relative paths to the files it packs: they are given from the folder that
# holds the tree, and the icon and the custom action are copied there.
set(base "${CPACK_TOPLEVEL_DIRECTORY}")
file(RELATIVE_PATH tree_from_base "${base}" "${tree}")
file(COPY "${CPACK_PACKAGE_ICON}" "${CPACK_QUORVANE_MSI_ACTIONS}" DESTINATION "${base}/msi")
get_filename_component(icon_name "${CPACK_PACKAGE_ICON}" NAME)
get_filename_component(actions_name "${CPACK_QUORVANE_MSI_ACTIONS}" NAME)
set(version "${CPACK_PACKAGE_VERSION}")
if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "MSI: the version must be MAJOR.MINOR.PATCH, not '${version}'")
endif()
find_program(wixl wixl)
if(NOT wixl)
    message(FATAL_ERROR "MSI: wixl not found (Debian package wixl; scripts/build-windows installs it)")
endif()

# One product code per version, the same every time that version is packaged.
string(UUID product_code NAMESPACE "${CPACK_QUORVANE_UPGRADE_CODE}" NAME "${version}" TYPE SHA1
       UPPER)

function(xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Identifiers of directories and files from their path in the tree, and each file's component code
# likewise: the same in every version, so a file both versions install belongs to one component,
# which the older version's removal leaves in place.
function(item_id out kind relative)
    string(MD5 hash "${relative}")
    set(${out} "${kind}${hash}" PARENT_SCOPE)
endfunction()
function(component_code out relative)
    string(UUID code NAMESPACE "${CPACK_QUORVANE_UPGRADE_CODE}" NAME "component:${relative}"
           TYPE SHA1 UPPER)
    set(${out} "${code}" PARENT_SCOPE)
endfunction()

set(program_relative "${CPACK_QUORVANE_BINDIR}/quorvane.exe")
if(NOT EXISTS "${tree}/${program_relative}")
    message(FATAL_ERROR "MSI: ${program_relative} is not in the installed tree ${tree}")
endif()
item_id(program_file f "${program_relative}")
item_id(program_folder d "${CPACK_QUORVANE_BINDIR}")
xml_escape(product_name "${CPACK_QUORVANE_PRODUCT_NAME}")
xml_escape(vendor "${CPACK_PACKAGE_VENDOR}")
xml_escape(description "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}")

# Writes the <Directory> elements of folder (relative to the tree; empty for its root) and
# everything in it, indented by indent, into the variable named by out; component ids go to
# written_components.
function(write_folder out folder indent)
    set(xml "")
    set(components "")
    if(folder STREQUAL "")
        set(path "${tree}")
    else()
        set(path "${tree}/${folder}")
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE "${path}" "${path}/*")
    list(SORT entries)
    foreach(name IN LISTS entries)
        if(folder STREQUAL "")
            set(relative "${name}")
        else()
            set(relative "${folder}/${name}")
        endif()
        xml_escape(shown "${name}")
        if(IS_DIRECTORY "${tree}/${relative}")
            item_id(id d "${relative}")
            string(APPEND xml "${indent}<Directory Id=\"${id}\" Name=\"${shown}\">\n")
            write_folder(inner "${relative}" "${indent}  ")
            string(APPEND xml "${inner}${indent}</Directory>\n")
            list(APPEND components ${written_components})
        else()
            item_id(id f "${relative}")
            item_id(component c "${relative}")
            component_code(guid "${relative}")
            xml_escape(source "${tree_from_base}/${relative}")
            string(APPEND xml
                "${indent}<Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                "${indent}  <File Id=\"${id}\" Source=\"${source}\" KeyPath=\"yes\"/>\n")
            if(relative STREQUAL program_relative)
                string(APPEND xml
                    "${indent}  <Shortcut Id=\"StartMenuEntry\" Directory=\"ProgramMenuFolder\""
                    " Name=\"${product_name}\" Description=\"${description}\""
                    " Target=\"[#${program_file}]\" WorkingDirectory=\"${program_folder}\""
                    " Icon=\"ProgramIcon\"/>\n")
            endif()
            string(APPEND xml "${indent}</Component>\n")
            list(APPEND components ${component})
        endif()
    endforeach()
    set(${out} "${xml}" PARENT_SCOPE)
    set(written_components ${components} PARENT_SCOPE)
endfunction()

write_folder(folders "" "          ")
set(component_refs "")
foreach(component IN LISTS written_components)
    string(APPEND component_refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
xml_escape(icon "msi/${icon_name}")
xml_escape(actions "msi/${actions_name}")
xml_escape(install_directory "${CPACK_PACKAGE_INSTALL_DIRECTORY}")
xml_escape(settings_key "Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_QUORVANE_PRODUCT_NAME}")
xml_escape(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
xml_escape(home_page "${CPACK_PACKAGE_HOMEPAGE_URL}")
xml_escape(contact "${CPACK_NSIS_CONTACT}")

set(wxs "${base}/${CPACK_PACKAGE_FILE_NAME}.wxs")
file(WRITE "${wxs}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!-- Made by packaging/windows/Msi.cmake. -->
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"${product_code}\" UpgradeCode=\"${CPACK_QUORVANE_UPGRADE_CODE}\"
           Name=\"${product_name}\" Version=\"${version}\" Manufacturer=\"${vendor}\" Language=\"1033\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
             Manufacturer=\"${vendor}\" Description=\"${product_name} ${version}\"
             Comments=\"${description}\"/>
    <Media Id=\"1\" Cabinet=\"quorvane.cab\" EmbedCab=\"yes\"/>
    <!-- Any other version goes; a newer one already there refuses an older package. -->
    <MajorUpgrade DowngradeErrorMessage=\"A newer version of [ProductName] is already installed.\"/>
    <Icon Id=\"ProgramIcon\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"ProgramIcon\"/>
    <Property Id=\"ARPURLINFOABOUT\" Value=\"${home_page}\"/>
    <Property Id=\"ARPCONTACT\" Value=\"${contact}\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"QUORVANE_SETTINGS_KEY\" Value=\"${settings_key}\"/>
    <Property Id=\"QUORVANE_VENDOR_KEY\" Value=\"${vendor_key}\"/>
    <Binary Id=\"Actions\" SourceFile=\"${actions}\"/>
    <CustomAction Id=\"RemoveUserSettings\" BinaryKey=\"Actions\" DllEntry=\"RemoveUserSettings\"
                  Execute=\"immediate\" Return=\"ignore\"/>
    <InstallExecuteSequence>
      <!-- Between InstallInitialize and ProcessComponents, by number: wixl misplaces Before and
           After next to the moved RemoveExistingProducts. -->
      <Custom Action=\"RemoveUserSettings\" Sequence=\"1590\">REMOVE~=\"ALL\"</Custom>
      <!-- The older version goes once the newer one is installed and registered: files both
           have stay, and its removal can tell that it is being replaced (Wine names no
           UPGRADINGPRODUCTCODE). -->
      <RemoveExistingProducts After=\"InstallFinalize\"/>
    </InstallExecuteSequence>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${install_directory}\">
          <!-- The installation folder itself goes with the program. -->
          <Component Id=\"InstallFolder\" Guid=\"${CPACK_QUORVANE_FOLDER_COMPONENT}\" Win64=\"yes\">
            <CreateFolder/>
            <RemoveFolder Id=\"RemoveInstallFolder\" On=\"uninstall\"/>
          </Component>
${folders}        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\"/>
    </Directory>
    <Feature Id=\"Program\" Level=\"1\">
      <ComponentRef Id=\"InstallFolder\"/>
${component_refs}    </Feature>
  </Product>
</Wix>
")

set(msi "${base}/${CPACK_PACKAGE_FILE_NAME}.msi")
execute_process(COMMAND "${wixl}" --arch x64 --output "${msi}" "${wxs}"
                WORKING_DIRECTORY "${base}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "MSI: wixl failed (${result}):\n${errors}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
