# The desktop's install and its Debian package. `cmake --install` puts the binary, its fonts (for
# a machine without the typeface), the menu entry, the icons of the hicolor theme and the AppStream
# metadata in their places below the prefix; `cpack -G DEB` packages that, its dependencies the
# Debian packages of the libraries the binary links (dpkg-shlibdeps).
include(GNUInstallDirs)

set(TAPFORGE_APP_ID org.tapforge.tapforge CACHE STRING "The game's reverse-DNS name on the desktop")
set(TAPFORGE_HOMEPAGE "https://tapforge.org" CACHE STRING "The game's home page")
set(TAPFORGE_SCREENSHOTS_URL "${TAPFORGE_HOMEPAGE}/docs" CACHE STRING
    "Where the README's pictures (docs/*.png) are published, for the AppStream metadata")
set(TAPFORGE_RELEASE_DATE 2027-01-03)
set(TAPFORGE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS tapforge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The game's typeface goes along, found by the binary below its own prefix when the machine has
# none (render/FontSearch); fonts of the machine come first.
set(TAPFORGE_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is, to install with the game")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(EXISTS ${TAPFORGE_FONT_DIR}/${face})
    install(FILES ${TAPFORGE_FONT_DIR}/${face} DESTINATION ${CMAKE_INSTALL_DATADIR}/tapforge/fonts)
  else()
    message(WARNING "${TAPFORGE_FONT_DIR}/${face} is missing (Debian's fonts-dejavu-core): the install goes without it")
  endif()
endforeach()
install(FILES ${TAPFORGE_FONT_DIR}/../../../doc/fonts-dejavu-core/copyright OPTIONAL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tapforge/fonts RENAME COPYRIGHT-DejaVu)

# The icons, painted by the game's art at build time, by the game itself.
set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${TAPFORGE_ICON_SIZES})
  list(APPEND icon_files ${icons}/${size}x${size}/apps/tapforge.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND tapforge --write-icons --hicolor ${icons}
  DEPENDS tapforge
  COMMENT "Painting the game's icons")
add_custom_target(tapforge_desktop_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tapforge.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${TAPFORGE_APP_ID}.desktop)

# The metadata names the README's pictures, in packaging/screenshots.tsv's order.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/screenshots.tsv shots REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/screenshots.tsv)
set(TAPFORGE_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(line ${shots})
  string(REGEX MATCH "^([^\t]+)\t(.+)$" matched "${line}")
  if(NOT matched)
    message(FATAL_ERROR "packaging/screenshots.tsv: \"${line}\" is not NAME<tab>CAPTION")
  endif()
  string(APPEND TAPFORGE_SCREENSHOTS "    <screenshot${kind}>\n"
         "      <caption>${CMAKE_MATCH_2}</caption>\n"
         "      <image>${TAPFORGE_SCREENSHOTS_URL}/${CMAKE_MATCH_1}.png</image>\n"
         "    </screenshot>\n")
  set(kind "")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tapforge.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${TAPFORGE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TAPFORGE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME tapforge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle clicker role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap the monster for gold while the hero strikes on his own and the gold mine pays every second.
Gold buys equipment levels, diamonds buy relics, and from level 200 a reincarnation trades the run
for diamonds. It plays in a portrait window.")
set(CPACK_PACKAGE_CONTACT "The tapforge developers <tapforge@tapforge.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAPFORGE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The installed fonts serve where the typeface is missing; Debian's own is the better one to have.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
include(CPack)
