# Fails when a source file includes a header from a layer above its own.
#   cmake -DSOURCE_DIR=<repo> -P LayerCheck.cmake
# Each folder may include itself and the folders listed for it (comma-separated); nothing
# else of the tree. A folder named covers its sub-folders except those with a rule of their
# own, which must be named themselves.
# The scene graph, its actions and its runtime form one layer: a node runs on its
# director's scheduler, action manager and event dispatcher.
cmake_minimum_required(VERSION 3.25)

set(engineBelowPlatform "engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions,engine/runtime")
set(engineAll "${engineBelowPlatform},engine/input,engine/platform,engine/platform/sdl,engine/platform/headless,engine/platform/web")
set(sceneBase "${engineBelowPlatform},host,scenes/common")
set(roomFolders "scenes/rooms/bedroom,scenes/rooms/garden,scenes/rooms/kitchen,scenes/rooms/laundry,scenes/rooms/tvlounge,scenes/rooms/washroom")
set(rules
  "engine/core="
  "engine/render=engine/core"
  "engine/assets=engine/core,engine/render"
  "engine/audio=engine/core,engine/assets"
  "engine/scene=engine/core,engine/render,engine/assets,engine/audio,engine/actions,engine/runtime"
  "engine/actions=engine/core,engine/scene,engine/runtime"
  "engine/runtime=engine/core,engine/render,engine/assets,engine/audio,engine/scene,engine/actions"
  "engine/input=${engineBelowPlatform}"
  # The frame loop and what a platform gives it; each platform below fills it in.
  "engine/platform=${engineBelowPlatform}"
  "engine/platform/sdl=${engineBelowPlatform},engine/platform"
  "engine/platform/headless=${engineBelowPlatform},engine/platform"
  "engine/platform/web=${engineBelowPlatform},engine/platform,engine/platform/sdl"
  "host=engine/core"
  # The skeleton finds the scene to go to by name in the registry, which names no class.
  "scenes/common=${engineBelowPlatform},host,scenes"
  # A room's folder has the skeleton and its own files, nothing of the other rooms or the table.
  "scenes/rooms/bedroom=${sceneBase}"
  "scenes/rooms/garden=${sceneBase}"
  "scenes/rooms/kitchen=${sceneBase}"
  "scenes/rooms/laundry=${sceneBase}"
  "scenes/rooms/tvlounge=${sceneBase}"
  "scenes/rooms/washroom=${sceneBase}"
  "scenes/rooms=${sceneBase},${roomFolders}"
  "scenes/frontend=${sceneBase},scenes/rooms"
  "scenes=${sceneBase},scenes/frontend,scenes/rooms"
  # The host's drawings know the engine only; the platforms' hosts build on them.
  "app/host/desktop=${engineBelowPlatform},host"
  "app/host/web=${engineBelowPlatform},app/host/desktop"
  "app/host=${engineBelowPlatform},host,app/host/desktop"
  "app=${engineAll},host,scenes,scenes/rooms,app/host,app/host/desktop"
  "app/jni=${engineAll},host,app,app/host,app/host/desktop"
  "app/web=${engineAll},host,scenes,app,app/host,app/host/desktop,app/host/web"
)
# The tree's top folders an include can name; an include of anything else (SDL, std) is not ours.
set(ourRoots engine host scenes app)

# The folder whose rule covers `path`: the longest rule folder it lies in ("" for none).
function(ruleOwner path out)
  set(owner "")
  foreach(other IN LISTS rules)
    string(REGEX REPLACE "=.*" "" otherFolder "${other}")
    string(LENGTH "${otherFolder}" otherLength)
    string(LENGTH "${owner}" ownerLength)
    if(path MATCHES "^${otherFolder}/" AND otherLength GREATER ownerLength)
      set(owner "${otherFolder}")
    endif()
  endforeach()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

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
    ruleOwner("${relative}" owner)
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
      ruleOwner("${header}" headerOwner)
      set(ok FALSE)
      if(headerOwner IN_LIST allowed)
        set(ok TRUE)
      elseif(headerOwner STREQUAL "")
        foreach(prefix IN LISTS allowed)
          if(header MATCHES "^${prefix}/")
            set(ok TRUE)
          endif()
        endforeach()
      endif()
      if(NOT ok)
        string(APPEND violations "  ${relative}: #include \"${header}\" climbs above ${folder}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Layer check failed:\n${violations}")
endif()
