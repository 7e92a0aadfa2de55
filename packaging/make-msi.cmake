# Builds Tolvane's MSI with wixl from tolvane.wxs and the packages' laid-out files, the same
# bytes from the same files:
# - the product code follows from the upgrade code and the version: each version is a product
#   of its own, which a major upgrade replaces, and every build of one version the same one;
# - the package code follows from all that is packed, since Windows Installer takes two
#   packages with one code for the same package; wixl draws one at random, and msibuild puts
#   this one in its place;
# - the database's and the cabinet's times are the source date: wixl and msibuild run on a
#   clock stopped at it (faketime), in UTC.
# The programs' file versions go into the file table, which wixl leaves empty, so that Windows
# Installer compares versions rather than dates when it replaces them. Signed at the end when
# the build signs.
#   cmake -DSETTINGS=<build>/packaging/msi-settings.cmake -DOUTPUT=FILE.msi [-DVERSION=X.Y.Z]
#         -P make-msi.cmake
# VERSION is the project's unless given; the tests give a higher one to build an upgrade.
include(${SETTINGS})
include(${TOLVANE_SIGNING_SETTINGS})
include(${CMAKE_CURRENT_LIST_DIR}/sign.cmake)
if(NOT DEFINED VERSION)
  set(VERSION ${TOLVANE_VERSION})
endif()

set(packed "${VERSION}")
foreach(file ${TOLVANE_WXS} ${TOLVANE_ICON} ${TOLVANE_STAGED_NAMES})
  if(NOT IS_ABSOLUTE ${file})
    set(file ${TOLVANE_STAGE}/${file})
  endif()
  file(SHA256 ${file} hash)
  string(APPEND packed " ${hash}")
endforeach()
string(UUID product_code NAMESPACE ${TOLVANE_UPGRADE_CODE} NAME "product ${VERSION}" TYPE SHA1
       UPPER)
string(UUID package_code NAMESPACE ${TOLVANE_UPGRADE_CODE} NAME "package ${packed}" TYPE SHA1
       UPPER)

set(ENV{SOURCE_DATE_EPOCH} ${TOLVANE_SOURCE_DATE})
string(TIMESTAMP clock "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} UTC)
set(stopped_clock ${TOLVANE_FAKETIME} -f ${clock})

# wixl takes the packed files' paths relative to where it runs, never absolute.
get_filename_component(stage_root ${TOLVANE_STAGE} DIRECTORY)
get_filename_component(stage_name ${TOLVANE_STAGE} NAME)
file(RELATIVE_PATH icon ${stage_root} ${TOLVANE_ICON})
set(built ${OUTPUT}.new)
file(REMOVE ${built})
execute_process(
  COMMAND ${stopped_clock} ${TOLVANE_WIXL} --arch x64 --output ${built}
          --define Version=${VERSION} --define ProductCode=${product_code}
          --define UpgradeCode=${TOLVANE_UPGRADE_CODE} --define Publisher=${TOLVANE_PUBLISHER}
          --define Stage=${stage_name} --define Icon=${icon} ${TOLVANE_WXS}
  WORKING_DIRECTORY ${stage_root}
  COMMAND_ERROR_IS_FATAL ANY)
set(file_version ${TOLVANE_VERSION}.0)
execute_process(
  COMMAND ${stopped_clock} ${TOLVANE_MSIBUILD} ${built}
          -s Tolvane ${TOLVANE_PUBLISHER} [[x64;1033]] {${package_code}}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${stopped_clock} ${TOLVANE_MSIBUILD} ${built} -q
          "UPDATE `File` SET `Version` = '${file_version}' WHERE `File` = 'Tolvane.exe' OR `File` = 'Tolvane_ohne.exe'"
  COMMAND_ERROR_IS_FATAL ANY)
tolvane_sign(${built} "Tolvane ${VERSION}")
file(RENAME ${built} ${OUTPUT})
