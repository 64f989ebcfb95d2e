# The kit's fonts, embedded in the ui layer as the resources :/kit/fonts/*:
# the IBM Plex weights the text theme uses, as plain TrueType files (fetched
# and checked by scripts/setup into a cache outside the build tree), with
# their licence text (kept here: the packages carry none), and the Material
# icon font from Debian. A missing file leaves its font out; the client then
# falls back to DejaVu Sans, so a machine without network still builds.
set(ZADU_PLEX_VERSION 0.2.3)
if(DEFINED ENV{ZADU_FONT_CACHE})
  set(zadu_font_cache_default $ENV{ZADU_FONT_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(zadu_font_cache_default $ENV{XDG_CACHE_HOME}/zadu-dizeva/fonts)
else()
  set(zadu_font_cache_default $ENV{HOME}/.cache/zadu-dizeva/fonts)
endif()
set(ZADU_FONT_CACHE ${zadu_font_cache_default} CACHE PATH "Where scripts/setup keeps the fetched fonts")
set(ZADU_ICON_FONT /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
    CACHE FILEPATH "The Material icon font")

set(plex_dir ${ZADU_FONT_CACHE}/plex-ttf-${ZADU_PLEX_VERSION})
set(kit_font_files "")
set(plex_complete TRUE)
foreach(family Sans Mono)
  foreach(style 300Light 400Regular 500Medium 600SemiBold 700Bold)
    set(file ${plex_dir}/IBMPlex${family}_${style}.ttf)
    if(EXISTS ${file})
      list(APPEND kit_font_files ${file})
    else()
      set(plex_complete FALSE)
    endif()
  endforeach()
endforeach()
if(plex_complete)
  set(plex_licence ${CMAKE_CURRENT_LIST_DIR}/IBM-Plex-OFL.txt)
  set_source_files_properties(${plex_licence} PROPERTIES QT_RESOURCE_ALIAS IBM-Plex-LICENSE.txt)
  list(APPEND kit_font_files ${plex_licence})
else()
  # Part of a family would mix Plex and DejaVu in one screen: all or none.
  set(kit_font_files "")
  message(NOTICE "IBM Plex not found in ${plex_dir} (run scripts/setup): the build uses DejaVu Sans")
endif()
if(EXISTS ${ZADU_ICON_FONT})
  list(APPEND kit_font_files ${ZADU_ICON_FONT})
else()
  message(NOTICE "Material icon font not found at ${ZADU_ICON_FONT} (run scripts/setup): icons stay blank")
endif()
foreach(file IN LISTS kit_font_files)
  get_property(alias SOURCE ${file} PROPERTY QT_RESOURCE_ALIAS)
  if(NOT alias)
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endif()
endforeach()
if(kit_font_files)
  # Stored as they are, so the font database reads the executable's own
  # pages (see kit_fonts.cpp) rather than a copy unpacked on the heap.
  qt_add_resources(ui kit_fonts PREFIX /kit/fonts OPTIONS --no-compress FILES ${kit_font_files})
endif()
