# Fails when the script runtime (Lua and our library over it) calls into the C
# maths library or reads numbers with strtod: every script number goes through
# fix alone.
# cmake -DNM=<nm> "-DLIBS=<lib.a>;<lib.a>" -P no_c_maths.cmake
set(_out "")
foreach(_lib IN LISTS LIBS)
  execute_process(COMMAND ${NM} -u ${_lib} OUTPUT_VARIABLE _one RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${_lib}")
  endif()
  string(APPEND _out "${_one}")
endforeach()
set(_banned acos asin atan atan2 ceil cos cosh exp exp2 fabs floor fmod frexp ldexp log log2 log10 modf pow
            sin sinh sqrt tan tanh trunc round lround nearbyint rint strtod strtof strtold)
set(_found "")
foreach(_name IN LISTS _banned)
  foreach(_variant ${_name} ${_name}f ${_name}l)
    if(_out MATCHES "[ \t]U ${_variant}(@[^\n]*)?\n")
      list(APPEND _found ${_variant})
    endif()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "the script runtime calls C maths functions: ${_found}")
endif()
message(STATUS "no C maths function in ${LIBS}")
