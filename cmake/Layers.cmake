# One static library per layer, built from every source under its folder
# src/<name>, so that adding a file needs no edit here. A layer links only
# the layers below it (tests/layering checks the includes).
#
#   zadu_layer(<name> [DEPS <target>...] [PCH pch.h|pch_widgets.h])
function(zadu_layer name)
  cmake_parse_arguments(L "" "PCH" "DEPS" ${ARGN})
  if(NOT L_PCH)
    set(L_PCH pch.h)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp ${PROJECT_SOURCE_DIR}/src/${name}/*.h)
  # A *_module.cpp is a loadable module's, built as a target of its own.
  list(FILTER sources EXCLUDE REGEX "_module\\.cpp$")
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${L_PCH})
    zadu_autogen_tracks_sources(${name} "${sources}")
  else()
    # A layer that has no code yet still carries its place in the chain.
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# With globbed sources, Ninja does not rerun moc for a file added after the
# first build (its depfile does not know the new file). When the list of a
# target's sources changes, drop the autogen timestamp so moc runs again.
function(zadu_autogen_tracks_sources target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${sources}")
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${content}\n")
    file(WRITE ${list_file} "${content}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
