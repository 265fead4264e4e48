# Installing the game on a family computer, and its Debian package:
#   games/tidyhouse                                 the game
#   share/tidyhouse/assets/                         its asset pack (found relative to the game)
#   share/applications/tidyhouse.desktop            the desktop entry
#   share/metainfo/TIDY_APPSTREAM_ID.metainfo.xml   what software centres show of it
#   share/icons/hicolor/{256x256,scalable}/apps/    the icon, the main menu girl's face
#   share/man/man6/tidyhouse.6.gz                   its manual page
#   share/doc/tidyhouse/{copyright,changelog.gz}    its licences and its changes
#   share/lintian/overrides/tidyhouse               the package checks it answers by reason
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/IconArt.cmake)

set(TIDY_PACKAGE_MAINTAINER "Tidy House Maintainers <maintainers@tidyhouse.example.org>")
set(TIDY_HOMEPAGE "https://tidyhouse.example.org/")
set(TIDY_APPSTREAM_ID "${TIDY_PACKAGE_ID}")  # the one id of the app, on the phone and here
set(TIDY_DESKTOP_FILE "${TIDY_APPSTREAM_ID}.desktop")
# Games go to games/, beside bin/ (Debian: /usr/games).
set(TIDY_INSTALL_GAMEDIR games)
set(tidy_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/tidyhouse")
set(packaging_dir "${PROJECT_SOURCE_DIR}/packaging/debian")
set(install_dir "${PROJECT_BINARY_DIR}/install")

# The pack as the game finds it: relative to the game's own folder, so a package unpacked
# anywhere (or installed with any prefix) plays.
set(TIDY_INSTALLED_ASSET_DIR "${CMAKE_INSTALL_DATADIR}/tidyhouse/assets")
file(RELATIVE_PATH TIDY_ASSETS_FROM_BINDIR "/${TIDY_INSTALL_GAMEDIR}" "/${TIDY_INSTALLED_ASSET_DIR}")
target_compile_definitions(tidyhouse PRIVATE TIDY_ASSETS_FROM_BINDIR="${TIDY_ASSETS_FROM_BINDIR}")

install(TARGETS tidyhouse RUNTIME DESTINATION "${TIDY_INSTALL_GAMEDIR}")
# Stripping as Debian strips: also the compiler's notes in .comment.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TIDY_INSTALL_GAMEDIR}/tidyhouse\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY "${TIDY_ASSET_DIR}/" DESTINATION "${TIDY_INSTALLED_ASSET_DIR}")

set(TIDY_DESKTOP_EXEC tidyhouse)
configure_file("${PROJECT_SOURCE_DIR}/app/install/tidyhouse.desktop.in" "${install_dir}/${TIDY_DESKTOP_FILE}" @ONLY)
install(FILES "${install_dir}/${TIDY_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${PROJECT_SOURCE_DIR}/app/install/tidyhouse.metainfo.xml.in"
               "${install_dir}/${TIDY_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${install_dir}/${TIDY_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The screenshots the metadata names, as the game draws them, for publishing at the
# homepage: cmake --build build --target tidy_screenshots.
set(screenshot_dir "${install_dir}/screenshots")
set(screenshots "")
file(MAKE_DIRECTORY "${screenshot_dir}")
foreach(shot main-menu:MainScene room-selection:SelectionScene bedroom:BedRoomScene)
  string(REPLACE ":" ";" shot "${shot}")
  list(GET shot 0 name)
  list(GET shot 1 scene)
  set(replay "${PROJECT_SOURCE_DIR}/packaging/screenshots/${name}.replay")
  add_custom_command(
    OUTPUT "${screenshot_dir}/${name}.png"
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy
            $<TARGET_FILE:tidyhouse> --headless --seed 1 --scene ${scene} --replay "${replay}"
    WORKING_DIRECTORY "${screenshot_dir}"
    DEPENDS tidyhouse tidy_assets "${replay}"
    COMMENT "Taking the screenshot ${name}.png"
    VERBATIM)
  list(APPEND screenshots "${screenshot_dir}/${name}.png")
endforeach()
add_custom_target(tidy_screenshots DEPENDS ${screenshots})

# The icon: the girl's picture from the pack's sources, cropped to her face in a rounded
# tile, rendered by the pack's own renderer.
set(icon_dir "${install_dir}/icon")
tidy_write_icon_svg("${icon_dir}/tidyhouse.svg")
add_custom_command(
  OUTPUT "${icon_dir}/tidyhouse.png"
  COMMAND ${CMAKE_COMMAND} -E env
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/assets/generator/pictures/third-party-leaks.supp"
          $<TARGET_FILE:tidy_render_pictures> "${icon_dir}" "${icon_dir}" tidyhouse.svg
  DEPENDS tidy_render_pictures "${icon_dir}/tidyhouse.svg"
  COMMENT "Rendering the icon"
  VERBATIM)
install(FILES "${icon_dir}/tidyhouse.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES "${icon_dir}/tidyhouse.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The same icon inside the binary, for the window's title bar and the task switcher.
set(window_icon_source "${PROJECT_BINARY_DIR}/generated/WindowIcon.cpp")
add_custom_command(
  OUTPUT "${window_icon_source}"
  COMMAND ${CMAKE_COMMAND} -DINPUT=${icon_dir}/tidyhouse.png -DOUTPUT=${window_icon_source}
          -DHEADER=app/install/WindowIcon.h -DFUNCTION=windowIconPng -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS "${icon_dir}/tidyhouse.png" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
  COMMENT "Building the icon into the game"
  VERBATIM)
add_custom_target(tidy_icon ALL DEPENDS "${window_icon_source}")
target_sources(tidy_app PRIVATE "${window_icon_source}")
add_dependencies(tidy_app tidy_icon)

# The manual page and the changelog, compressed as Debian wants them (-9, no name or time).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(tidy_install_gzipped source destination)
  get_filename_component(name "${source}" NAME)
  set(gzipped "${install_dir}/${name}.gz")
  add_custom_command(
    OUTPUT "${gzipped}"
    COMMAND ${GZIP_EXECUTABLE} -9nc "${source}" > "${gzipped}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}")
  add_custom_target(tidy_gzip_${name} ALL DEPENDS "${gzipped}")
  install(FILES "${gzipped}" DESTINATION "${destination}")
endfunction()
tidy_install_gzipped("${PROJECT_SOURCE_DIR}/app/install/tidyhouse.6" "${CMAKE_INSTALL_MANDIR}/man6")
tidy_install_gzipped("${packaging_dir}/changelog" "${tidy_doc_dir}")

# The changelog's latest entry names the version being built.
file(STRINGS "${packaging_dir}/changelog" changelog_head LIMIT_COUNT 1)
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${packaging_dir}/changelog")
if(NOT changelog_head MATCHES "^tidyhouse \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${changelog_head}', not version ${PROJECT_VERSION}")
endif()

# The copyright file names the font's licence in fonts-liberation's own words.
get_directory_property(font_licence DIRECTORY "${PROJECT_SOURCE_DIR}/assets" DEFINITION TIDY_FONT_LICENCE)
file(READ "${font_licence}" font_licence_text)
string(REGEX REPLACE "[ \t]*\n" "\n" font_licence_text "${font_licence_text}")
string(REGEX REPLACE "\n+$" "" font_licence_text "${font_licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" font_licence_text "${font_licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" font_licence_text "${font_licence_text}")
string(REPLACE "\n" "\n " font_licence_text "${font_licence_text}")
set(TIDY_FONT_LICENCE_TEXT " ${font_licence_text}")
execute_process(COMMAND dpkg-query --showformat=version\ \${Version} --show fonts-liberation
                OUTPUT_VARIABLE TIDY_FONT_VERSION ERROR_QUIET)
configure_file("${packaging_dir}/copyright.in" "${install_dir}/copyright" @ONLY)
install(FILES "${install_dir}/copyright" DESTINATION "${tidy_doc_dir}")
install(FILES "${packaging_dir}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME tidyhouse)

# cpack -G DEB in the build folder makes build/tidyhouse_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidyhouse)
set(CPACK_PACKAGE_VENDOR "${TIDY_PUBLISHER_NAME}")
set(CPACK_PACKAGE_CONTACT "${TIDY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIDY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TIDY_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-driven tidying game for children")
set(CPACK_PACKAGE_DESCRIPTION "Tidy and clean the rooms of a house: drag things to their places, rub dirt away
with tools and start small machines, led by a pointing hand. No ads.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries the game links, by dpkg-shlibdeps
# The picture-writing, font and sound libraries, which the game opens on first use rather
# than links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0)")
include(CPack)
