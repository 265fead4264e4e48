# Installing the game on a family computer, and its Debian package:
#   bin/tidyhouse                                   the game
#   share/tidyhouse/assets/                         its asset pack (found relative to the game)
#   share/applications/tidyhouse.desktop            the desktop entry
#   share/icons/hicolor/{256x256,scalable}/apps/    the icon, the main menu girl's face
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/IconArt.cmake)

# The pack as the game finds it: relative to the game's own folder, so a package unpacked
# anywhere (or installed with any prefix) plays.
set(TIDY_INSTALLED_ASSET_DIR "${CMAKE_INSTALL_DATADIR}/tidyhouse/assets")
file(RELATIVE_PATH TIDY_ASSETS_FROM_BINDIR "/${CMAKE_INSTALL_BINDIR}" "/${TIDY_INSTALLED_ASSET_DIR}")
target_compile_definitions(tidyhouse PRIVATE TIDY_ASSETS_FROM_BINDIR="${TIDY_ASSETS_FROM_BINDIR}")

install(TARGETS tidyhouse RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${TIDY_ASSET_DIR}/" DESTINATION "${TIDY_INSTALLED_ASSET_DIR}")

set(TIDY_DESKTOP_EXEC tidyhouse)
configure_file("${PROJECT_SOURCE_DIR}/app/install/tidyhouse.desktop.in" "${PROJECT_BINARY_DIR}/install/tidyhouse.desktop" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/install/tidyhouse.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The icon: the girl's picture from the pack's sources, cropped to her face in a rounded
# tile, rendered by the pack's own renderer.
set(icon_dir "${PROJECT_BINARY_DIR}/install/icon")
tidy_write_icon_svg("${icon_dir}/tidyhouse.svg")
add_custom_command(
  OUTPUT "${icon_dir}/tidyhouse.png"
  COMMAND ${CMAKE_COMMAND} -E env
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/assets/generator/pictures/third-party-leaks.supp"
          $<TARGET_FILE:tidy_render_pictures> "${icon_dir}" "${icon_dir}" tidyhouse.svg
  DEPENDS tidy_render_pictures "${icon_dir}/tidyhouse.svg"
  COMMENT "Rendering the icon"
  VERBATIM)
add_custom_target(tidy_icon ALL DEPENDS "${icon_dir}/tidyhouse.png")
install(FILES "${icon_dir}/tidyhouse.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES "${icon_dir}/tidyhouse.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# cpack -G DEB in the build folder makes build/tidyhouse_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidyhouse)
set(CPACK_PACKAGE_VENDOR "${TIDY_PUBLISHER_NAME}")
set(CPACK_PACKAGE_CONTACT "${TIDY_PUBLISHER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tidy House: a touch-driven tidying game for children")
set(CPACK_PACKAGE_DESCRIPTION "Tidy and clean the rooms of a house: drag things to their places, rub dirt away\nwith tools and start small machines, led by a pointing hand. No ads.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries the game links, by dpkg-shlibdeps
include(CPack)
