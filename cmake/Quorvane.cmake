# Shared build settings for every target of the project.

if(QUORVANE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(QUORVANE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT QUORVANE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "QUORVANE_SANITIZE must be empty, 'address' or 'thread'")
endif()

# quorvane_target(<target>): warnings (as errors when QUORVANE_WERROR) and the src/ include root.
function(quorvane_target tgt)
  get_target_property(kind ${tgt} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${tgt} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    return()
  endif()
  target_compile_options(${tgt} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(QUORVANE_WERROR)
    target_compile_options(${tgt} PRIVATE -Werror)
  endif()
  target_include_directories(${tgt} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# quorvane_library(<name> SOURCES ... DEPS ...): a static library of one src/ folder.
function(quorvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  quorvane_target(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quorvane_test(<name> SOURCES ... DEPS ...): a GoogleTest executable whose cases ctest lists one by one.
# Tests run from the build tree, with the package folder and the source tree known to them.
function(quorvane_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvane_paths GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# quorvane_bench(<name> SOURCES ... DEPS ...): a Google Benchmark executable (not run by the tests).
function(quorvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvane_paths benchmark::benchmark benchmark::benchmark_main)
endfunction()
