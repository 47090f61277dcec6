# qor_link_whole(<target> <libraries...>): links every object of each static
# library, not only the ones the target calls, so a symbol defined in two places
# fails the link even where nothing uses it yet. The libraries are named again
# after the whole archives for their own links and the build order; CMake allows
# no library both with and without its WHOLE_ARCHIVE feature in one link.
function(qor_link_whole target)
  set(_whole)
  foreach(_lib IN LISTS ARGN)
    get_target_property(_type ${_lib} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY")
      list(APPEND _whole $<TARGET_FILE:${_lib}>)
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${_whole} -Wl,--no-whole-archive ${ARGN})
endfunction()
