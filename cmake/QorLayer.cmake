# qor_layer(<name> [DEPS <lower layers...>] [PARTS <folders...>] [LIBS <external libs...>])
# One static library per folder: its sources are the .cpp/.c files directly in
# the calling folder, its detail/ subfolder and each PARTS subfolder (folders of
# one library whose files need each other). The include root is src/, so code
# includes "foundation/math/fix.h"; tools/check_layers.py keeps the links equal
# to the layers a library includes.
function(qor_layer name)
  cmake_parse_arguments(L "" "" "DEPS;LIBS;PARTS" ${ARGN})
  set(_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
             ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.c)
  foreach(_part IN LISTS L_PARTS)
    list(APPEND _globs ${CMAKE_CURRENT_SOURCE_DIR}/${_part}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_part}/detail/*.cpp)
  endforeach()
  file(GLOB _srcs CONFIGURE_DEPENDS ${_globs})
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_LIBS} PRIVATE qor_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS} ${L_LIBS})
  endif()
endfunction()

# qor_layer_tests(<layer> <libs...>): every .cpp in the calling folder becomes one
# test binary qor_tests_<layer>, each test registered with ctest, labelled <layer>;
# its main resets the process-wide state around each test (testsupport/test_main.cpp).
function(qor_layer_tests layer)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _tname "${layer}")
  set(_exe qor_tests_${_tname})
  add_executable(${_exe} ${_srcs})
  target_link_libraries(${_exe} PRIVATE ${ARGN} qor_testsupport qor_test_main GTest::gtest GTest::gmock qor_options)
  target_compile_definitions(${_exe} PRIVATE QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${_exe}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${layer} TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
