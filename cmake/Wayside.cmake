# Shared build helpers: one static library per module folder, one test executable per test folder.

function(wayside_warnings target)
	target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
	if(WAYSIDE_WERROR)
		target_compile_options(${target} PRIVATE -Werror)
	endif()
endfunction()

if(WAYSIDE_SANITIZE)
	add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
	add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments everything for libFuzzer's coverage, AddressSanitizer and UBSan (whose
# float-cast-overflow check catches a read number cast past its type); only the fuzz targets link
# the fuzzer's main.
if(WAYSIDE_FUZZ)
	if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
		message(FATAL_ERROR "WAYSIDE_FUZZ needs clang (CC=clang-14 CXX=clang++-14); see scripts/fuzz")
	endif()
	# clang 14 cannot emit the function-type check in coroutine frames, so that one check is off.
	add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
		-fno-sanitize-recover=undefined -fno-omit-frame-pointer)
	add_link_options(-fsanitize=address,undefined)
endif()

# wayside_library(name [DEPS targets...]): a static library of every .cpp under the calling folder.
function(wayside_library name)
	cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
	file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
	if(NOT sources)
		# Headers only (or a module still being written).
		add_library(${name} INTERFACE)
		target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
		target_link_libraries(${name} INTERFACE ${ARG_DEPS})
		return()
	endif()
	add_library(${name} STATIC ${sources})
	target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
	target_link_libraries(${name} PUBLIC ${ARG_DEPS})
	wayside_warnings(${name})
endfunction()

# wayside_tests(name [DEPS targets...]): one GoogleTest executable of every .cpp under the calling folder.
# NO_LEAK_CHECK: the tests open a GL context, whose driver keeps allocations the leak checker
# cannot see through (it unloads before the report), so leak checking is off for them alone.
function(wayside_tests name)
	cmake_parse_arguments(ARG "NO_LEAK_CHECK" "" "DEPS" ${ARGN})
	file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
	if(NOT sources)
		return()  # a folder still being written
	endif()
	add_executable(${name} ${sources})
	target_link_libraries(${name} PRIVATE ${ARG_DEPS} wayside_test_support GTest::gtest GTest::gmock)
	wayside_warnings(${name})
	include(GoogleTest)
	# One environment entry only: test discovery keeps just the first element of a list value.
	set(environment "WAYSIDE_TEST=1")
	if(ARG_NO_LEAK_CHECK)
		set(environment "ASAN_OPTIONS=detect_leaks=0")
	endif()
	# Table cases are named by their generators; the ctest name leaves the printed value out.
	gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
		PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# wayside_benchmark(name [DEPS targets...])
function(wayside_benchmark name)
	cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
	if(NOT WAYSIDE_BENCH)
		return()
	endif()
	file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
	if(NOT sources)
		return()
	endif()
	add_executable(${name} ${sources})
	target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
	# Benchmarks that load the shipped data read it from the source tree, as tests do.
	target_compile_definitions(${name} PRIVATE WAYSIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
	wayside_warnings(${name})
endfunction()

# wayside_add_modules(patterns...): adds every folder matching a pattern that has a CMakeLists.txt.
# Module folders are one level deep (engine/<module>, game/<subsystem>); each globs its own sources
# recursively, so a module never nests another.
function(wayside_add_modules)
	foreach(pattern ${ARGN})
		file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
		list(SORT lists)
		foreach(file ${lists})
			get_filename_component(dir ${file} DIRECTORY)
			add_subdirectory(${dir})
		endforeach()
	endforeach()
endfunction()
