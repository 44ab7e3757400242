# Faster builds: ccache when it is installed, precompiled Qt headers for the view targets, lld for
# the links, and line tables only as the debug information of a RelWithDebInfo build.
#
# The cache is keyed on paths relative to the source folder, so a clone in another folder (a CI
# checkout, a worktree) reuses what a build here compiled.
find_program(ORGANIZER_CCACHE ccache)
option(ORGANIZER_USE_CCACHE "Compile through ccache when it is installed" ON)
if(ORGANIZER_CCACHE AND ORGANIZER_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        # The precompiled headers are hundreds of megabytes, which ccache would read and hash
        # again for every file that uses them: seconds each. The inode cache keeps their hash.
        CCACHE_INODECACHE=1
        ${ORGANIZER_CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Lets ccache see which precompiled header a compilation uses.
        add_compile_options(-fpch-preprocess)
    endif()
endif()

# Linking the many test programs against the static view libraries takes a fifth of the build with
# the default linker and a fraction of that with lld.
option(ORGANIZER_USE_LLD "Link with lld when it is installed" ON)
find_program(ORGANIZER_LLD ld.lld)
if(ORGANIZER_USE_LLD AND ORGANIZER_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=lld" ORGANIZER_LINKER_TAKES_LLD)
    if(ORGANIZER_LINKER_TAKES_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# File and line in every backtrace, without the types and variables a debugger session needs (a
# Debug build has those): a quarter less compile time.
option(ORGANIZER_LINE_TABLES_ONLY "Debug information of RelWithDebInfo builds: line tables only" ON)
if(ORGANIZER_LINE_TABLES_ONLY AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO
                         "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()

option(ORGANIZER_USE_PCH "Precompile the Qt headers of the view targets" ON)

# organizer_pch(TARGET HEADER): TARGET compiles cmake/pch/HEADER once for all its sources. The
# header is named by a path relative to an include folder, so the generated file that includes it
# is the same in every clone and ccache finds the compiled headers of a build in another folder.
function(organizer_pch target header)
    if(ORGANIZER_USE_PCH)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
        target_precompile_headers(${target} PRIVATE <pch/${header}>)
    endif()
endfunction()

# The Qt headers, Qt Test's among them, are precompiled once for every view target: the libraries,
# the programs, the tests and the benchmarks. GCC takes a precompiled header only where every
# macro defined when it was made is defined alike, so gui_qt_pch is made with the Qt definitions
# every view target has (those of gui_shared), and with Qt Test's headers but not its definition,
# which the libraries do not have; a target may define more.
function(organizer_qt_pch_anchor name)
    if(ORGANIZER_USE_PCH)
        add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${name} PRIVATE
            Qt6::Widgets Qt6::Charts Qt6::Multimedia Qt6::Sql Qt6::PrintSupport Qt6::Svg)
        target_include_directories(${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
        organizer_pch(${name} qt.h)
    endif()
endfunction()

# organizer_qt_pch(TARGET): TARGET uses the Qt headers gui_qt_pch precompiled.
function(organizer_qt_pch target)
    if(ORGANIZER_USE_PCH)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
        target_precompile_headers(${target} REUSE_FROM gui_qt_pch)
    endif()
endfunction()

# organizer_test_options(TARGET LEVEL): a test's own code runs once, so a Release or RelWithDebInfo
# build compiles it at LEVEL: -O0 for the model tests, in half the time; -O1 for the view tests,
# which keeps __OPTIMIZE__ defined as the Qt headers they share with the libraries were
# precompiled. The code under test keeps the build type's optimization.
option(ORGANIZER_OPTIMIZE_TESTS "Compile the tests' own code with the optimization of the build type" OFF)
function(organizer_test_options target level)
    if(NOT ORGANIZER_OPTIMIZE_TESTS AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
        target_compile_options(${target} PRIVATE ${level})
    endif()
endfunction()

# Each case of a model test program is a test of its own, so that a failure names its case; a
# build that runs them under the sanitizers runs each program once, as a process start costs more
# there than most cases.
option(ORGANIZER_TEST_EACH_CASE "Register each model test case with CTest (else each program)" ON)

# Most of a file's compile time goes to the headers it includes; compiled in batches, a library's
# files read them once a batch. A change rebuilds its batch.
option(ORGANIZER_UNITY_BUILD "Compile the libraries and the model tests in batches of files" ON)
function(organizer_unity target)
    if(ORGANIZER_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()
