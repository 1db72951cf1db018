# cadence_layer(name [lower layers...]): the library cadence_<name> from every .cpp under
# <name>/, linked against the layers below it. A folder without sources yet is an interface
# library so the chain of layers stays whole.
function(cadence_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  set(deps)
  foreach(lower IN LISTS ARGN)
    list(APPEND deps cadence_${lower})
  endforeach()
  if(sources)
    add_library(cadence_${name} STATIC ${sources})
    target_include_directories(cadence_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(cadence_${name} PUBLIC ${deps})
  else()
    add_library(cadence_${name} INTERFACE)
    target_include_directories(cadence_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(cadence_${name} INTERFACE ${deps})
  endif()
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
    set_target_properties(cadence_${name}_tests PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(cadence_${name}_tests
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "CADENCE_CONTENT_DIR=${CADENCE_CONTENT_DIR}"
                         DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
