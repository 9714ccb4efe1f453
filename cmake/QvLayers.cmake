# One library per layer: every .cpp of the layer's folder and its sub-folders goes into it,
# except what sits in a tests/ folder.
# qv_add_layer(<target> LIBS <deps...>)
function(qv_add_layer target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER headers EXCLUDE REGEX "/tests/")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# Tests beside the code they test: every tests/*_test.cpp below the layer's folder forms one
# GoogleTest program labelled <label>; tests/*_threads_test.cpp form a second one labelled
# "threads" as well, which the ThreadSanitizer build runs. Helpers of one folder's tests sit in
# its tests/*_fixture.cpp; helpers shared across layers are the test-support libraries named
# by SUPPORT (test_support/).
function(qv_add_layer_tests layer label)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV;SUPPORT" ${ARGN})
  file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp)
  file(GLOB_RECURSE all_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB_RECURSE thread_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_threads_test.cpp)
  foreach(list fixtures all_tests thread_tests)
    list(FILTER ${list} INCLUDE REGEX "/tests/[^/]+$")
  endforeach()
  set(plain_tests ${all_tests})
  if(thread_tests)
    list(REMOVE_ITEM plain_tests ${thread_tests})
  endif()
  set(env
    QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    QV_RUNTIME_DIR=${QV_RUNTIME_DIR}
    QT_QPA_PLATFORM=offscreen
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp
    TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/tsan.supp
    ${ARG_ENV})
  if(QV_THREADS_TESTS_ONLY)
    set(plain_tests "")
  endif()
  foreach(kind plain thread)
    set(files ${${kind}_tests})
    if(NOT files)
      continue()
    endif()
    if(kind STREQUAL "thread")
      set(exe ${layer}_threads_tests)
      set(labels "${label};threads")
    else()
      set(exe ${layer}_tests)
      set(labels "${label}")
    endif()
    add_executable(${exe} ${files} ${fixtures})
    target_link_libraries(${exe} PRIVATE ${layer} ${ARG_SUPPORT} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${exe} PRIVATE QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    # Both limits only stop a program that hangs: on a machine busy with other builds the
    # loader alone can take minutes to start a sanitized test program, so they are far
    # above what a healthy program takes anywhere.
    gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 600
      TEST_LIST ${exe}_TESTS
      PROPERTIES TIMEOUT 900)
    # Labels and environment are lists, which the discovery script flattens into its argument
    # list (all labels but the first and the whole environment were lost). ctest runs this
    # script after the discovery and sets them on every discovered test. Tests of a suite named
    # *FixedPorts listen on fixed loopback ports: they share one lock, so ctest runs them one
    # at a time.
    set(properties_script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_properties.cmake)
    file(WRITE ${properties_script}
      "if(${exe}_TESTS)\n"
      "  set_tests_properties(\${${exe}_TESTS} PROPERTIES LABELS [==[${labels}]==] ENVIRONMENT [==[${env}]==])\n"
      "  foreach(test IN LISTS ${exe}_TESTS)\n"
      "    if(test MATCHES [==[FixedPorts\\.]==])\n"
      "      set_tests_properties(\${test} PROPERTIES RESOURCE_LOCK loopback_fixed_ports)\n"
      "    endif()\n"
      "  endforeach()\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_script})
  endforeach()
endfunction()
