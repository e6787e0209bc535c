# The stricter warnings of the program's own code, on top of every folder's
# -Wall -Wextra: shadowed names and conversions that may change a value or its
# sign. Each target a program folder defines (its subfolders' too) gets them,
# the tests' targets do not. Where -Werror is on they are errors like the rest.
include_guard(GLOBAL)

set(LIVORADA_STRICT_WARNINGS -Wshadow -Wconversion -Wsign-conversion)

# clang-tidy checks the same code for the house's rules (.clang-tidy), on
# request: it adds about a seventh to a whole build's time, so the test suite
# asks for it in one of its two builds. Its findings are errors where -Werror
# is on.
option(LIVORADA_CLANG_TIDY "Check the program's own code with clang-tidy (.clang-tidy)" OFF)
if(LIVORADA_CLANG_TIDY)
    find_program(LIVORADA_CLANG_TIDY_PROGRAM NAMES clang-tidy)
    if(NOT LIVORADA_CLANG_TIDY_PROGRAM)
        message(FATAL_ERROR "LIVORADA_CLANG_TIDY is on but clang-tidy was not found: "
                            "bash scripts/setup.sh test installs it")
    endif()
    # Only the program's own headers are reported, not Qt's.
    set(LIVORADA_CLANG_TIDY_COMMAND ${LIVORADA_CLANG_TIDY_PROGRAM} --quiet
        "--header-filter=^${PROJECT_SOURCE_DIR}/(app|artwork|controls|dialogs|look|main_window|platform)/")
    if(LIVORADA_WERROR)
        list(APPEND LIVORADA_CLANG_TIDY_COMMAND "--warnings-as-errors=*")
    endif()
endif()

# The targets defined in folder and in the folders below it.
function(livorada_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        livorada_targets_below(${subfolder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# livorada_strict_warnings(folder...)
function(livorada_strict_warnings)
    foreach(folder ${ARGV})
        livorada_targets_below(${folder} targets)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            # Only the targets that compile; an interface library has no code of its own.
            if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                continue()
            endif()
            target_compile_options(${target} PRIVATE ${LIVORADA_STRICT_WARNINGS})
            if(LIVORADA_CLANG_TIDY)
                set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${LIVORADA_CLANG_TIDY_COMMAND}")
            endif()
        endforeach()
    endforeach()
endfunction()
