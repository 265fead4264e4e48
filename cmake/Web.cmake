# The browser build, configured with Emscripten's emcmake and the libraries of
# tools/web/build-deps on CMAKE_PREFIX_PATH (tools/web/build does both):
#   BUILD/emscripten/   tidyhouse.js and tidyhouse.wasm as linked
#   BUILD/game/         the web game as served (tools/web/package-game.mjs): the page, its
#                       service worker, content-hashed files (the asset pack among them, in
#                       bundles), manifest, icons, .br and .gz
# The asset pack and the icons are not rendered here: the page writes the pack of a native
# build (TIDY_WEB_ASSET_PACK), the very files the desktop game draws, into its file system,
# and shows the icons that build rendered (TIDY_WEB_ICONS).
set(TIDY_WEB_ASSET_PACK "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH "The native build's asset pack the page serves")
if(NOT EXISTS "${TIDY_WEB_ASSET_PACK}/manifest.txt")
  message(FATAL_ERROR "No asset pack at ${TIDY_WEB_ASSET_PACK}: build the native game first (cmake --build build)")
endif()
set(TIDY_WEB_ICONS "${PROJECT_SOURCE_DIR}/build/web-icons" CACHE PATH "The native build's web icons (target tidy_web_icons)")
if(NOT EXISTS "${TIDY_WEB_ICONS}/icon-512.png")
  message(FATAL_ERROR "No web icons at ${TIDY_WEB_ICONS}: build them natively first (cmake --build build --target tidy_web_icons)")
endif()

# The libraries are static only; the engine links them by their usual names.
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

# Inside the page the pack is written at /assets.
set(TIDY_ASSET_DIR "/assets")
set(TIDY_WITH_JNI OFF CACHE BOOL "No JNI in the browser" FORCE)

add_subdirectory(engine)
# No replays in the page: the headless runtime stays out (its number parsing also needs
# a newer standard library than Emscripten 3.1.6 brings).
get_target_property(platform_sources tidy_engine_platform SOURCES)
list(FILTER platform_sources EXCLUDE REGEX "^platform/headless/")
set_target_properties(tidy_engine_platform PROPERTIES SOURCES "${platform_sources}")
add_subdirectory(host)
add_subdirectory(scenes)
add_subdirectory(app)
add_subdirectory(engine/platform/web)
add_dependencies(tidy_engine_core layer_check)

set(web_output "${CMAKE_BINARY_DIR}/emscripten")
add_executable(tidyhouse_web
  app/web/WebMain.cpp
  app/host/web/BrowserPlatform.cpp
  app/web/LocalStorageSettings.cpp
)
# The static SDL_image and SDL_ttf name no libraries of their own: PNG (with zlib) and
# FreeType are linked here.
find_package(PNG REQUIRED)
find_package(freetype REQUIRED CONFIG)
target_link_libraries(tidyhouse_web PRIVATE tidy_app tidy_engine_platform_web PNG::PNG freetype)
# SDL's audio calls these page functions, which only its Emscripten port would pull in.
# They are named in a file: a "$" in a link option does not survive CMake's link script.
set(sdl_page_functions "${CMAKE_BINARY_DIR}/sdl-page-functions.json")
file(WRITE "${sdl_page_functions}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(tidyhouse_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_tidy_step_frames,_tidy_frame_count,_tidy_page_covered
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_page_functions}"
  # The page writes the pack's bundles into the file system, the first before main().
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS)
set_target_properties(tidyhouse_web PROPERTIES
  OUTPUT_NAME tidyhouse
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${web_output}")

# The page around the canvas, written by hand (Emscripten's HTML output is not used), put
# together with the linked game into the folder a server serves.
find_program(NODE_EXECUTABLE node REQUIRED)
set(page_sources index.html page.css page.js sw.js manifest.webmanifest)
list(TRANSFORM page_sources PREPEND "${PROJECT_SOURCE_DIR}/app/web/page/")
file(GLOB web_icons "${TIDY_WEB_ICONS}/*.png")
set(served_game "${CMAKE_BINARY_DIR}/game")
add_custom_command(
  OUTPUT "${served_game}/index.html"
  COMMAND "${NODE_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/web/package-game.mjs" "${served_game}" "${web_output}"
          "${PROJECT_SOURCE_DIR}/app/web/page" "${TIDY_WEB_ICONS}" "${TIDY_WEB_ASSET_PACK}"
  DEPENDS tidyhouse_web ${page_sources} ${web_icons} "${TIDY_WEB_ASSET_PACK}/manifest.txt"
          "${PROJECT_SOURCE_DIR}/tools/web/package-game.mjs"
  COMMENT "Putting the web game together"
  VERBATIM)
add_custom_target(tidy_web_game ALL DEPENDS "${served_game}/index.html")
