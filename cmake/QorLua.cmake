# Lua 5.4 from Debian's source package, compiled as C++ with our configuration.
#
# scripts/fetch_lua_source.sh (run by scripts/setup.sh) downloads the package,
# checked against the archive's signed index. Here dpkg-source unpacks it into the
# build tree with Debian's patches applied. Nothing of Lua's is kept in the
# repository: our configuration header and our own library files live in
# src/platform/qlua/lua. Defines the target qor_lua.

set(QOR_CACHE_DIR "" CACHE PATH "Download cache of scripts/fetch_lua_source.sh (default: ~/.cache/qor)")
if(QOR_CACHE_DIR)
  set(_cache "${QOR_CACHE_DIR}")
elseif(DEFINED ENV{QOR_CACHE_DIR})
  set(_cache "$ENV{QOR_CACHE_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_cache "$ENV{XDG_CACHE_HOME}/qor")
elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
  set(_cache "$ENV{HOME}/.cache/qor")
else()
  set(_cache "/root/.cache/qor")  # as the fetch script has it without HOME
endif()

file(GLOB _dsc "${_cache}/lua5.4/lua5.4_*.dsc")
list(LENGTH _dsc _count)
if(NOT _count EQUAL 1)
  message(FATAL_ERROR "Debian's lua5.4 source package is not in ${_cache}/lua5.4: "
                      "run 'make setup' (scripts/setup.sh) to fetch it")
endif()
get_filename_component(_version "${_dsc}" NAME)
string(REGEX REPLACE "\\.dsc$" "" _version "${_version}")
set(QOR_LUA_DIR "${CMAKE_BINARY_DIR}/_deps/${_version}")

if(NOT EXISTS "${QOR_LUA_DIR}/src/lua.h")
  find_program(QOR_DPKG_SOURCE dpkg-source REQUIRED)
  file(REMOVE_RECURSE "${QOR_LUA_DIR}")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/_deps")
  execute_process(COMMAND ${QOR_DPKG_SOURCE} -x "${_dsc}" "${QOR_LUA_DIR}"
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0 OR NOT EXISTS "${QOR_LUA_DIR}/src/lua.h")
    message(FATAL_ERROR "could not unpack ${_dsc}:\n${_out}")
  endif()
  file(GLOB _copies "${CMAKE_BINARY_DIR}/_deps/lua5.4_*.tar.*")  # dpkg-source's copies of the archives
  file(REMOVE ${_copies})
  message(STATUS "Unpacked ${_version} with Debian's patches into ${QOR_LUA_DIR}")
endif()

# Debian's luaconf.h names the architecture folder of native modules; none are loaded.
set(_gen "${CMAKE_BINARY_DIR}/_deps/lua-include")
file(WRITE "${_gen}/lua5.4-deb-multiarch.h.tmp"
     "#ifndef _LUA_DEB_MULTIARCH_\n#define _LUA_DEB_MULTIARCH_\n#define DEB_HOST_MULTIARCH \"none\"\n#endif\n")
file(COPY_FILE "${_gen}/lua5.4-deb-multiarch.h.tmp" "${_gen}/lua5.4-deb-multiarch.h" ONLY_IF_DIFFERENT)

# The core and the libraries we open; ours replace lmathlib (fix maths), liolib
# (no io) and linit (the list of libraries). The stand-alone programs stay out.
set(_lua_names lapi lcode lctype ldebug ldo ldump lfunc lgc llex lmem lobject lopcodes lparser
               lstate lstring ltable ltm lundump lvm lzio
               lauxlib lbaselib lcorolib ldblib loadlib loslib lstrlib ltablib lutf8lib)
set(_lua_sources "")
foreach(_n IN LISTS _lua_names)
  list(APPEND _lua_sources "${QOR_LUA_DIR}/src/${_n}.c")
endforeach()
set_source_files_properties(${_lua_sources} PROPERTIES LANGUAGE CXX COMPILE_OPTIONS "-w")
# Lua's luaS_new keeps its body under another name; ours keeps long texts out of
# the API's text cache (platform/qlua/lua/lua_fix_config.h).
set_source_files_properties("${QOR_LUA_DIR}/src/lstring.c" PROPERTIES COMPILE_DEFINITIONS QLUA_LUA_STRING_FILE)
file(GLOB _own CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/qlua/lua/*.cpp)

add_library(qor_lua STATIC ${_lua_sources} ${_own})
target_include_directories(qor_lua SYSTEM PUBLIC "${QOR_LUA_DIR}/src" "${_gen}")
target_include_directories(qor_lua PUBLIC ${PROJECT_SOURCE_DIR}/src)
# Lua's own files see our configuration first; everything else includes Lua's
# headers through platform/qlua/lua_api.h, which does the same. Only Lua's files
# need the counted throws. No dlopen: native modules are never loaded.
target_compile_options(qor_lua PRIVATE "SHELL:-include platform/qlua/lua/lua_fix_config.h"
                                       "SHELL:-include platform/qlua/lua/lua_throw_config.h")
target_compile_definitions(qor_lua PUBLIC LUA_COMPAT_5_3 PRIVATE LUA_USE_POSIX)
target_link_libraries(qor_lua PUBLIC qor_foundation_math PRIVATE qor_options)
