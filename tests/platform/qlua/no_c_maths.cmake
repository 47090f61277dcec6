# Fails when the script runtime's library calls into the C maths library or reads
# numbers with strtod: every script number must go through fix alone.
# cmake -DNM=<nm> -DLIB=<libqor_lua.a> -P no_c_maths.cmake
execute_process(COMMAND ${NM} -u ${LIB} OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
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
  message(FATAL_ERROR "the Lua runtime calls C maths functions: ${_found}")
endif()
message(STATUS "no C maths function in ${LIB}")
