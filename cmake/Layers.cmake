find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Headers most files of a layer pull in (component registration brings the JSON library
# everywhere): parsed once per library and test program instead of once per file.
set(CADENCE_PRECOMPILED_HEADERS <nlohmann/json.hpp> <glm/glm.hpp> <functional> <memory> <string>
    <vector>)

# Layers and their tests may be compiled in batches of files, one translation unit a batch,
# which saves most of the header parsing of a build from scratch (the test command's builds);
# file-local names must therefore be unique within a layer and within its tests.
option(CADENCE_UNITY_BUILD "Compile the layers and their tests in batches of files" OFF)
function(cadence_batch_build target)
  if(CADENCE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# cadence_include_check(target name FILES files... ALLOW folders...): before anything of
# `target` compiles, its files are checked to include nothing outside the allowed folders
# (cmake/check_includes.py), so a wrong-way include fails the build with its file and line.
# The check reruns only when one of the files or the rules change.
function(cadence_include_check target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES;ALLOW")
  if(NOT arg_FILES)
    return()
  endif()
  set(dir ${CMAKE_BINARY_DIR}/include-checks)
  list(JOIN arg_ALLOW "\n" rules)
  file(CONFIGURE OUTPUT ${dir}/${name}.rules CONTENT "${rules}\n")
  add_custom_command(
    OUTPUT ${dir}/${name}.stamp
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/check_includes.py
            --root ${CMAKE_SOURCE_DIR} --name ${name} --rules ${dir}/${name}.rules
            --stamp ${dir}/${name}.stamp ${arg_FILES}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/check_includes.py ${dir}/${name}.rules ${arg_FILES}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${dir}/${name}.stamp)
  add_dependencies(${target} ${target}_includes)
endfunction()

# cadence_layer(name [FOLDER folder] [lower layers...]): the library cadence_<name> from every
# .cpp under <folder> (default <name>/, less the folders of layers declared inside it),
# linked against the layers below it. Its files may include only from its own folder and
# the folders of the layers below. A folder without sources yet is an interface library so
# the chain of layers stays whole.
function(cadence_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  set(folder ${name})
  if(arg_FOLDER)
    set(folder ${arg_FOLDER})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  get_property(layer_folders GLOBAL PROPERTY CADENCE_LAYER_FOLDERS)
  foreach(inner IN LISTS layer_folders)
    if(inner MATCHES "^${folder}/")
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${inner}/")
      list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${inner}/")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CADENCE_LAYER_FOLDERS ${folder})

  set(deps)
  set(allowed ${folder})
  foreach(lower IN LISTS arg_UNPARSED_ARGUMENTS)
    list(APPEND deps cadence_${lower})
    get_property(lower_allowed GLOBAL PROPERTY CADENCE_LAYER_${lower}_ALLOWED)
    list(APPEND allowed ${lower_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY CADENCE_LAYER_${name}_ALLOWED ${allowed})

  if(sources)
    add_library(cadence_${name} STATIC ${sources})
    target_precompile_headers(cadence_${name} PRIVATE ${CADENCE_PRECOMPILED_HEADERS})
    cadence_batch_build(cadence_${name})
    target_include_directories(cadence_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(cadence_${name} PUBLIC ${deps})
    cadence_include_check(cadence_${name} ${name} FILES ${files} ALLOW ${allowed})
  else()
    add_library(cadence_${name} INTERFACE)
    target_include_directories(cadence_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(cadence_${name} INTERFACE ${deps})
  endif()
endfunction()

# cadence_tool_include_check(target folder layers...): the files of a tool (the .h and .cpp
# under `folder`, its tests/ aside) may include from that folder and from the layers it links.
function(cadence_tool_include_check target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/tests/")
  set(allowed ${folder})
  foreach(layer IN LISTS ARGN)
    get_property(layer_allowed GLOBAL PROPERTY CADENCE_LAYER_${layer}_ALLOWED)
    list(APPEND allowed ${layer_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  string(REPLACE "/" "_" name ${folder})
  cadence_include_check(${target} ${name} FILES ${files} ALLOW ${allowed})
endfunction()

# cadence_layer_tests(layers...): one GoogleTest program per layer, from tests/<layer>/*.cpp.
function(cadence_layer_tests)
  foreach(name IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    add_executable(cadence_${name}_tests ${sources})
    target_link_libraries(cadence_${name}_tests PRIVATE cadence_${name} cadence_test_support
                          GTest::gtest_main GTest::gmock)
    target_precompile_headers(cadence_${name}_tests PRIVATE ${CADENCE_PRECOMPILED_HEADERS}
                              <gtest/gtest.h>)
    cadence_batch_build(cadence_${name}_tests)
    set_target_properties(cadence_${name}_tests PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(cadence_${name}_tests
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "CADENCE_CONTENT_DIR=${CADENCE_CONTENT_DIR}"
                         DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
