# Fails when a source file includes a header from a layer above its own.
#   cmake -DSOURCE_DIR=<repo> -P LayerCheck.cmake
# Each folder may include itself and the folders listed for it (comma-separated); nothing
# else of the tree.
# The scene graph, its actions and its runtime form one layer: a node runs on its
# director's scheduler, action manager and event dispatcher.
cmake_minimum_required(VERSION 3.25)

set(rules
  "engine/core="
  "engine/render=engine/core"
  "engine/assets=engine/core,engine/render"
  "engine/audio=engine/core,engine/assets"
  "engine/scene=engine/core,engine/render,engine/assets,engine/audio,engine/actions,engine/runtime"
  "engine/actions=engine/core,engine/scene,engine/runtime"
  "engine/runtime=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions"
  "engine/input=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime"
  "engine/platform/sdl=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime"
  "engine/platform/headless=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime"
  "engine/platform/web=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime,engine/platform/sdl"
  "host=engine/core"
  "scenes=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime,host"
)
# The tree's top folders an include can name; an include of anything else (SDL, std) is not ours.
set(ourRoots engine host scenes app)

set(violations "")
foreach(rule IN LISTS rules)
  string(REPLACE "=" ";" parts "${rule}")
  string(REPLACE "," ";" parts "${parts}")
  list(GET parts 0 folder)
  list(LENGTH parts partCount)
  set(allowed "${folder}")
  if(partCount GREATER 1)
    list(SUBLIST parts 1 -1 below)
    list(APPEND allowed ${below})
  endif()
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.in")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
    # A deeper folder with a rule of its own (engine/platform/sdl) is checked by that rule.
    set(owner "")
    foreach(other IN LISTS rules)
      string(REGEX REPLACE "=.*" "" otherFolder "${other}")
      string(LENGTH "${otherFolder}" otherLength)
      string(LENGTH "${owner}" ownerLength)
      if(relative MATCHES "^${otherFolder}/" AND otherLength GREATER ownerLength)
        set(owner "${otherFolder}")
      endif()
    endforeach()
    if(NOT owner STREQUAL folder)
      continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" root "${header}")
      if(NOT root IN_LIST ourRoots)
        continue()
      endif()
      set(ok FALSE)
      foreach(prefix IN LISTS allowed)
        if(header MATCHES "^${prefix}/")
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(APPEND violations "  ${relative}: #include \"${header}\" climbs above ${folder}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Layer check failed:\n${violations}")
endif()
