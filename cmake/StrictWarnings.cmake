# The stricter warnings of the program's own code, on top of every folder's
# -Wall -Wextra: shadowed names and conversions that may change a value or its
# sign. Each target a program folder defines (its subfolders' too) gets them,
# the tests' targets do not. Where -Werror is on they are errors like the rest.
include_guard(GLOBAL)

set(LIVORADA_STRICT_WARNINGS -Wshadow -Wconversion -Wsign-conversion)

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
        endforeach()
    endforeach()
endfunction()
