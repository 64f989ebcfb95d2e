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

# zadu_domain_layer(<name> EDGES <file> DEPS <target>... PCH <header>)
#   A layer whose folders are domains: each folder src/<name>/<domain> is a
#   static library <name>_<domain> that links the layer's DEPS and the
#   domains it may include, read from EDGES ("from -> to" lines), so a use
#   of a domain the list does not give fails to link as well as the layering
#   test. <name> is an interface library over all of them. The first domain
#   in the graph's order builds the precompiled header; the others reuse it
#   (they compile with the same flags).
function(zadu_domain_layer name)
  cmake_parse_arguments(L "" "EDGES;PCH" "DEPS" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${L_EDGES})
  file(STRINGS ${L_EDGES} lines REGEX "^[a-z_]+ -> [a-z_]+$")
  file(GLOB domains LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src/${name}
       ${PROJECT_SOURCE_DIR}/src/${name}/*)
  list(FILTER domains INCLUDE REGEX "^[a-z_]+$")
  set(targets "")
  set(pch_target "")
  # Leaves first, so that each domain's dependencies exist when it is made.
  set(pending ${domains})
  while(pending)
    set(progress FALSE)
    foreach(domain IN LISTS pending)
      set(deps "")
      set(ready TRUE)
      foreach(line IN LISTS lines)
        if(line MATCHES "^${domain} -> ([a-z_]+)$")
          list(APPEND deps ${name}_${CMAKE_MATCH_1})
          if(NOT TARGET ${name}_${CMAKE_MATCH_1})
            set(ready FALSE)
          endif()
        endif()
      endforeach()
      if(NOT ready)
        continue()
      endif()
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS
           ${PROJECT_SOURCE_DIR}/src/${name}/${domain}/*.cpp
           ${PROJECT_SOURCE_DIR}/src/${name}/${domain}/*.h)
      add_library(${name}_${domain} STATIC ${sources})
      target_include_directories(${name}_${domain} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${name}_${domain} PUBLIC ${L_DEPS} ${deps})
      # An archive needs nothing of the domains it links: its moc and its
      # files run without waiting for theirs to be built.
      set_target_properties(${name}_${domain} PROPERTIES
        OPTIMIZE_DEPENDENCIES ON AUTOGEN_ORIGIN_DEPENDS OFF)
      if(pch_target)
        target_precompile_headers(${name}_${domain} REUSE_FROM ${pch_target})
      else()
        target_precompile_headers(${name}_${domain} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${L_PCH})
        set(pch_target ${name}_${domain})
      endif()
      zadu_autogen_tracks_sources(${name}_${domain} "${sources}")
      list(APPEND targets ${name}_${domain})
      list(REMOVE_ITEM pending ${domain})
      set(progress TRUE)
    endforeach()
    if(NOT progress)
      message(FATAL_ERROR "${L_EDGES}: the domains ${pending} depend on each other in a ring")
    endif()
  endwhile()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${targets})
  set(${name}_DOMAIN_TARGETS ${targets} PARENT_SCOPE)
endfunction()
