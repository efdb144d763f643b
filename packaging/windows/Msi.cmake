# Makes the MSI package with wixl (Debian package wixl, built from msitools). CPack runs this as its
# External generator (packaging/Windows.cmake), after installing the same tree the NSIS installer
# is made from into CPACK_TEMPORARY_DIRECTORY; every CPACK_ variable is set, CPACK_PACKAGE_VERSION
# included, so a version given to cpack with -D reaches both installers alike.
#
# The package installs per machine into "Program Files\<install directory>" (64-bit), or the
# folder given as INSTALLDIR, which it keeps in the registry and reads back (AppSearch) for repair,
# upgrade and removal; it puts the program and its removal into a Start-menu folder, as the NSIS
# installer does, and replaces an older version of itself: the upgrade code is fixed, each version
# gets its own product code, and the older version is removed inside the newer one's installation,
# before any file is copied, so every file on disk is the newer package's, whatever the file
# versions say (and a failed installation puts the older version back). It refuses to install
# over an installation made by the NSIS installer. It does not touch users' settings: a removal run
# by a deployment tool runs as SYSTEM, whose settings are not the users'.

set(tree "${CPACK_TEMPORARY_DIRECTORY}")
# wixl takes only relative paths to the files it packs: they are given from the folder that
# holds the tree, and the icon is copied there.
set(base "${CPACK_TOPLEVEL_DIRECTORY}")
file(RELATIVE_PATH tree_from_base "${base}" "${tree}")
file(COPY "${CPACK_PACKAGE_ICON}" DESTINATION "${base}/msi")
get_filename_component(icon_name "${CPACK_PACKAGE_ICON}" NAME)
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
# likewise: the same in every version, so a file both versions install belongs to one component
# (Windows Installer's rule for components that outlive a version).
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
                "${indent}  <File Id=\"${id}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
                "${indent}</Component>\n")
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
xml_escape(install_directory "${CPACK_PACKAGE_INSTALL_DIRECTORY}")
xml_escape(install_key "${CPACK_QUORVANE_INSTALL_KEY}")
xml_escape(nsis_uninstall_key "${CPACK_QUORVANE_UNINSTALL_KEY}")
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
    <Property Id=\"ARPHELPLINK\" Value=\"${home_page}\"/>
    <Property Id=\"ARPCONTACT\" Value=\"${contact}\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <!-- The folder an earlier installation was given (the registry component below). -->
    <Property Id=\"QUORVANE_INSTALLED_FOLDER\">
      <RegistrySearch Id=\"InstalledFolder\" Root=\"HKLM\" Key=\"${install_key}\" Name=\"InstallDir\"
                      Type=\"raw\" Win64=\"yes\"/>
    </Property>
    <!-- An installation made by the NSIS installer. -->
    <Property Id=\"QUORVANE_NSIS_INSTALLATION\">
      <RegistrySearch Id=\"NsisInstallation\" Root=\"HKLM\" Key=\"${nsis_uninstall_key}\"
                      Name=\"UninstallString\" Type=\"raw\" Win64=\"yes\"/>
    </Property>
    <Condition Message=\"[ProductName] is already installed by its .exe installer. Remove that installation first, in Apps &amp; features or with its Uninstall.exe /S.\">Installed OR NOT QUORVANE_NSIS_INSTALLATION</Condition>
    <!-- A folder given on the command line wins over the remembered one. -->
    <CustomAction Id=\"UseInstalledFolder\" Property=\"INSTALLDIR\" Value=\"[QUORVANE_INSTALLED_FOLDER]\"/>
    <CustomAction Id=\"SetArpInstallLocation\" Property=\"ARPINSTALLLOCATION\" Value=\"[INSTALLDIR]\"/>
    <!-- Sequence numbers, not Before and After, which wixl misplaces: right after AppSearch (50),
         after CostFinalize (1000) and InstallInitialize (1500). -->
    <InstallUISequence>
      <Custom Action=\"UseInstalledFolder\" Sequence=\"51\">QUORVANE_INSTALLED_FOLDER AND NOT INSTALLDIR</Custom>
    </InstallUISequence>
    <InstallExecuteSequence>
      <Custom Action=\"UseInstalledFolder\" Sequence=\"51\">QUORVANE_INSTALLED_FOLDER AND NOT INSTALLDIR</Custom>
      <Custom Action=\"SetArpInstallLocation\" Sequence=\"1001\"/>
      <!-- The older version is removed inside this installation's transaction, before its files
           are copied. -->
      <RemoveExistingProducts Sequence=\"1501\"/>
    </InstallExecuteSequence>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${install_directory}\">
          <!-- The installation folder itself goes with the program. -->
          <Component Id=\"InstallFolder\" Guid=\"${CPACK_QUORVANE_FOLDER_COMPONENT}\" Win64=\"yes\">
            <CreateFolder/>
            <RemoveFolder Id=\"RemoveInstallFolder\" On=\"uninstall\"/>
          </Component>
          <!-- Read back by AppSearch above; the product code tells the NSIS installer that this
               package installed the program. -->
          <Component Id=\"InstallRegistry\" Guid=\"${CPACK_QUORVANE_REGISTRY_COMPONENT}\" Win64=\"yes\">
            <RegistryValue Root=\"HKLM\" Key=\"${install_key}\" Name=\"InstallDir\" Type=\"string\"
                           Value=\"[INSTALLDIR]\" KeyPath=\"yes\"/>
            <RegistryValue Root=\"HKLM\" Key=\"${install_key}\" Name=\"ProductCode\" Type=\"string\"
                           Value=\"[ProductCode]\"/>
          </Component>
${folders}        </Directory>
      </Directory>
      <!-- The NSIS installer's layout: a folder with the program and its removal. A shortcut is
           no file Windows Installer can check, so a registry value is its component's key. -->
      <Directory Id=\"ProgramMenuFolder\">
        <Directory Id=\"ProgramMenuProduct\" Name=\"${product_name}\">
          <Component Id=\"StartMenuEntries\" Guid=\"${CPACK_QUORVANE_MENU_COMPONENT}\" Win64=\"yes\">
            <Shortcut Id=\"StartMenuProgram\" Name=\"${product_name}\" Description=\"${description}\"
                      Target=\"[#${program_file}]\" WorkingDirectory=\"${program_folder}\"
                      Icon=\"ProgramIcon\"/>
            <Shortcut Id=\"StartMenuUninstall\" Name=\"Uninstall\"
                      Target=\"[System64Folder]msiexec.exe\" Arguments=\"/x [ProductCode]\"/>
            <RemoveFolder Id=\"RemoveProgramMenuProduct\" On=\"uninstall\"/>
            <RegistryValue Root=\"HKLM\" Key=\"${install_key}\" Name=\"StartMenuEntries\"
                           Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>
          </Component>
        </Directory>
      </Directory>
    </Directory>
    <Feature Id=\"Program\" Level=\"1\">
      <ComponentRef Id=\"InstallFolder\"/>
      <ComponentRef Id=\"InstallRegistry\"/>
      <ComponentRef Id=\"StartMenuEntries\"/>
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
execute_process(COMMAND "${CPACK_QUORVANE_SIGN}" "${msi}" RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "MSI: signing failed (${result}):\n${said}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
