# The game's icon art: app/install/icon.svg.in with the main menu girl's face (from the
# pack's own picture source) put into its frame. The desktop icon and the web page's
# icons are rendered from it.
set(TIDY_ICON_ART_SOURCE "${PROJECT_SOURCE_DIR}/assets/pictures/Main menu/girl.svg")
set(TIDY_ICON_TEMPLATE "${PROJECT_SOURCE_DIR}/app/install/icon.svg.in")

# Writes the icon's SVG (256 × 256 units) to `output`.
function(tidy_write_icon_svg output)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TIDY_ICON_ART_SOURCE}")
  file(READ "${TIDY_ICON_ART_SOURCE}" icon_art)
  string(REGEX REPLACE "^.*<svg[^>]*>" "" icon_art "${icon_art}")
  string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" TIDY_ICON_ART "${icon_art}")
  set(TIDY_ICON_VIEWBOX "178 -6 220 220")  # her face and hair, in girl.svg's own units
  configure_file("${TIDY_ICON_TEMPLATE}" "${output}" @ONLY)
endfunction()
