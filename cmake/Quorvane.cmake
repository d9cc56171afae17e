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

# quorvane_test(<name> [SLOW] SOURCES ... DEPS ... [TIMEOUT seconds]): a GoogleTest executable whose
# cases ctest lists one by one. Tests run from the build tree, with the package folder and the source
# tree known to them. Each case is named "<module>.<Suite>.<Case>", the module being the test's folder
# below tests/ with "_" for "/" (net, server_cards), and parameter values never enter a name (a
# parameterised case is named by its suite's name generator, else by its index), so names stay the
# same from run to run. Each case carries its module as a label (ctest -L server_cards), and the label
# "slow" with SLOW or when the executable is a soak or a screenshot one (<module>_soak_tests,
# <module>_screenshot_tests); ctest -LE slow leaves them out.
function(quorvane_test name)
  cmake_parse_arguments(ARG "SLOW" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvane_paths GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests read the package's generated pictures and sounds: tools/media makes each one depend on them.
  set_property(GLOBAL APPEND PROPERTY QUORVANE_TEST_TARGETS ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(RELATIVE_PATH module ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" module "${module}")
  set(labels ${module})
  if(ARG_SLOW OR name MATCHES "_(soak|screenshot)_tests$")
    list(APPEND labels slow)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${module}." NO_PRETTY_VALUES TEST_LIST ${name}_TESTS
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # The labels are set once ctest has listed the cases (the discovery's properties cannot carry a
  # list): a script run after the discovery's own.
  set(label_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${label_script} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_script})
endfunction()

# quorvane_bench(<name> SOURCES ... DEPS ...): a Google Benchmark executable (not run by the tests).
function(quorvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvane_paths benchmark::benchmark benchmark::benchmark_main)
endfunction()
