# The web page's icons, rendered from the game's icon art by the pack's own renderer into
# BUILD/web-icons (the web build copies them beside its page, as it takes the pack):
#   icon-192.png, icon-512.png     the rounded tile on a clear ground (manifest "any")
#   icon-maskable-512.png          the tile inside the safe circle on a full-bleed ground
#   apple-touch-icon.png           180 px, full-bleed (the home screen rounds it itself)
#   favicon.png                    48 px
include(${CMAKE_CURRENT_LIST_DIR}/IconArt.cmake)
set(TIDY_WEB_ICON_DIR "${PROJECT_BINARY_DIR}/web-icons")
set(web_icon_sources "${PROJECT_BINARY_DIR}/web-icons-svg")
tidy_write_icon_svg("${web_icon_sources}/icon.svg")
file(READ "${web_icon_sources}/icon.svg" icon_svg)
# The tile's own drawing, without its root element, for the full-bleed variants.
string(REGEX REPLACE "^<svg[^>]*>" "" icon_body "${icon_svg}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" icon_body "${icon_body}")
# The tile's ground colour fills the full-bleed icons; the tile sits in the 80 % circle.
set(icon_ground "#ffe9a8")

function(tidy_web_icon name pixels full_bleed)
  if(full_bleed)
    set(svg "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${pixels}\" height=\"${pixels}\" viewBox=\"0 0 256 256\">\n"
            "<rect width=\"256\" height=\"256\" fill=\"${icon_ground}\"/>\n"
            "<svg x=\"38.4\" y=\"38.4\" width=\"179.2\" height=\"179.2\" viewBox=\"0 0 256 256\">${icon_body}</svg>\n</svg>\n")
  else()
    string(REPLACE "width=\"256\" height=\"256\"" "width=\"${pixels}\" height=\"${pixels}\"" svg "${icon_svg}")
  endif()
  file(CONFIGURE OUTPUT "${web_icon_sources}/${name}.svg" CONTENT "${svg}" @ONLY)
  set(web_icon_names ${web_icon_names} "${name}.svg" PARENT_SCOPE)
  set(web_icon_outputs ${web_icon_outputs} "${TIDY_WEB_ICON_DIR}/${name}.png" PARENT_SCOPE)
endfunction()

tidy_web_icon(icon-192 192 OFF)
tidy_web_icon(icon-512 512 OFF)
tidy_web_icon(icon-maskable-512 512 ON)
tidy_web_icon(apple-touch-icon 180 ON)
tidy_web_icon(favicon 48 OFF)

add_custom_command(
  OUTPUT ${web_icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TIDY_WEB_ICON_DIR}"
  COMMAND ${CMAKE_COMMAND} -E env
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/assets/generator/pictures/third-party-leaks.supp"
          $<TARGET_FILE:tidy_render_pictures> "${web_icon_sources}" "${TIDY_WEB_ICON_DIR}" ${web_icon_names}
  DEPENDS tidy_render_pictures "${TIDY_ICON_TEMPLATE}" "${TIDY_ICON_ART_SOURCE}"
  COMMENT "Rendering the web page's icons"
  VERBATIM)
add_custom_target(tidy_web_icons ALL DEPENDS ${web_icon_outputs})
