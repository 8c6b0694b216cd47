# Helpers shared by every folder.
#
# Core folders (standard library only) are built twice: once normally and once with
# AddressSanitizer + UndefinedBehaviorSanitizer, so the same tests run under both.

set(VELMAR_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# velmar_core_library(name SOURCES ... [DEPS lib ...])
function(velmar_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    add_library(${name}_san STATIC ${ARG_SOURCES})
    target_include_directories(${name}_san PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name}_san PUBLIC ${VELMAR_SAN_FLAGS})
    target_link_options(${name}_san PUBLIC ${VELMAR_SAN_FLAGS})
    set(san_deps)
    foreach(dep ${ARG_DEPS})
        list(APPEND san_deps ${dep}_san)
    endforeach()
    target_link_libraries(${name}_san PUBLIC ${san_deps})
endfunction()

# velmar_core_test(name SOURCES ... DEPS core-lib ...): a GoogleTest binary, plus its sanitized twin.
function(velmar_core_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE VELMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    set(san_deps)
    foreach(dep ${ARG_DEPS})
        list(APPEND san_deps ${dep}_san)
    endforeach()
    add_executable(${name}_san ${ARG_SOURCES})
    target_link_libraries(${name}_san PRIVATE ${san_deps} GTest::gtest_main)
    target_compile_options(${name}_san PRIVATE ${VELMAR_SAN_FLAGS})
    target_link_options(${name}_san PRIVATE ${VELMAR_SAN_FLAGS})
    target_compile_definitions(${name}_san PRIVATE VELMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/")
    add_test(NAME ${name}_sanitized COMMAND ${name}_san)
    set_tests_properties(${name}_sanitized PROPERTIES
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# velmar_qt_test(name SOURCES ... DEPS lib ...): a GoogleTest binary run under the offscreen platform.
function(velmar_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest Qt6::Widgets)
    target_compile_definitions(${name} PRIVATE VELMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# velmar_qt_sanitized_test(name SOURCES ... DEPS lib ...): the sanitized twin of a Qt test. SOURCES
# are ours (the tests and the code they test) and are built with ASan+UBSan; DEPS (Qt, the _san
# core libraries) are linked as they are, so Qt itself is not instrumented.
function(velmar_qt_sanitized_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${VELMAR_SAN_FLAGS})
    target_link_options(${name} PRIVATE ${VELMAR_SAN_FLAGS})
    target_compile_definitions(${name} PRIVATE VELMAR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/")
    add_test(NAME ${name}itized COMMAND ${name})
    set_tests_properties(${name}itized PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
