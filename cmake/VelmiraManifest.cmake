# Reads the layer manifest that cmake/VelmiraLayers.cmake writes, one line a fact:
#   file <layer> <path>          a source of the layer
#   layer <layer> <a,b,...>      the layers it may include (itself and all it links)
#   folders <layer> <a,b,...>    the folders it names
#   links <layer> <a,b,...|->    the layers it links directly
# velmira_read_manifest(<file>) sets, in the caller's scope, VELMIRA_MANIFEST_FILES (the
# sources), VELMIRA_MANIFEST_LAYERS, and per entry owner_<path>, reach_<layer>,
# folders_<layer> and links_<layer> (lists, sorted where they are sets).
macro(velmira_read_manifest manifest)
  file(STRINGS ${manifest} _manifest_lines)
  set(VELMIRA_MANIFEST_FILES)
  set(VELMIRA_MANIFEST_LAYERS)
  foreach(_line IN LISTS _manifest_lines)
    string(REPLACE " " ";" _fields "${_line}")
    list(GET _fields 0 _kind)
    list(GET _fields 1 _layer)
    list(GET _fields 2 _value)
    if(_kind STREQUAL "file")
      set("owner_${_value}" ${_layer})
      list(APPEND VELMIRA_MANIFEST_FILES ${_value})
    else()
      if(_value STREQUAL "-")
        set(_value "")
      endif()
      string(REPLACE "," ";" _value "${_value}")
      if(_kind STREQUAL "layer")
        list(APPEND VELMIRA_MANIFEST_LAYERS ${_layer})
        set(reach_${_layer} "${_value}")
      else()
        list(SORT _value)
        set(${_kind}_${_layer} "${_value}")
      endif()
    endif()
  endforeach()
endmacro()
