# The unity build (ZADU_UNITY_BUILD): each target's sources are compiled in
# batches of up to ZADU_UNITY_BATCH_SIZE files, one compile unit per batch,
# so the headers every file includes are parsed and their inline code
# compiled once per batch instead of once per file.
#
# A file's file-local names (anonymous namespaces, statics) must then be
# unique within its batch. A using-directive at file scope reaches every
# file after it in the batch, so only files with the same file-scope
# using-directives share a batch: the tests' support headers of one family
# (tests/wire, tests/data/models) give helpers of the same names in
# namespaces of their own, each reached through its directive.
#
# Sources generated at build time are batched with each other; a source
# that cannot be combined carries SKIP_UNITY_BUILD_INCLUSION (with the
# reason beside it).

# zadu_unity_batches(): groups the sources of every target under the
# current directory that builds as a unity build. Called once, at the end of
# the top-level list file, when every target has all its sources.
function(zadu_unity_batches)
  if(NOT ZADU_UNITY_BUILD)
    return()
  endif()
  zadu_unity_targets(targets ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY" OR NOT unity)
      continue()
    endif()
    zadu_unity_target_batches(${target})
  endforeach()
endfunction()

function(zadu_unity_targets out dir)
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zadu_unity_targets(below ${sub})
    list(APPEND here ${below})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()

function(zadu_unity_target_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(keys "")
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
    if(generated)
      set(key generated)
    else()
      # A namespace of literal operators (Qt::StringLiterals,
      # std::chrono_literals) holds no name a file could define again.
      file(STRINGS ${path} lines REGEX "^using namespace [A-Za-z0-9_:]+;")
      string(REGEX MATCHALL "using namespace [A-Za-z0-9_:]+" directives "${lines}")
      list(TRANSFORM directives REPLACE "using namespace " "")
      list(FILTER directives EXCLUDE REGEX "[Ll]iterals$")
      list(SORT directives)
      string(MAKE_C_IDENTIFIER "${directives}" key)
    endif()
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${ZADU_UNITY_BATCH_SIZE}")
    math(EXPR count_${key} "${count_${key}} + 1")
    if(key)
      set(batch "${batch}_${key}")
    endif()
    set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${batch})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()
