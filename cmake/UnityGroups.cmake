# tidy_unity_by_folder(TARGET): in a unity build, TARGET's sources are batched by folder
# instead of in order, for targets whose folders use the same file-local names (each room
# has its own kNextButton, kTools…) but whose files within a folder do not.
function(tidy_unity_by_folder target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${target}_${folder}" group)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()
