# The Liberation font files the program brings along and the artwork is drawn
# with, wherever the installed package put them (Debian 12's fonts-liberation2
# in .../liberation2, fonts-liberation from Debian 13 on in .../liberation).
# Fontconfig is asked once, here; the rest of the build reads
# LIVORADA_LIBERATION_DIR, the folder that holds every one of
# LIVORADA_LIBERATION_FILES.
include_guard(GLOBAL)

set(LIVORADA_LIBERATION_FILES
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf
    LiberationSerif-Regular.ttf LiberationSerif-Bold.ttf
    LiberationSerif-Italic.ttf LiberationSerif-BoldItalic.ttf)
set(livorada_liberation_install
    "install fonts-liberation2 on Debian 12, fonts-liberation on Debian 13 and later (scripts/setup.sh does)")

find_program(LIVORADA_FC_MATCH fc-match)
if(NOT LIVORADA_FC_MATCH)
    message(FATAL_ERROR "fc-match, which finds the Liberation fonts, is missing: install fontconfig")
endif()
# fc-match always answers with some font: only Liberation Serif's own file will do.
execute_process(COMMAND ${LIVORADA_FC_MATCH} -f "%{file}" "Liberation Serif:style=Regular"
    OUTPUT_VARIABLE livorada_serif_file RESULT_VARIABLE livorada_fc_result)
get_filename_component(livorada_serif_name "${livorada_serif_file}" NAME)
if(NOT livorada_fc_result EQUAL 0 OR NOT livorada_serif_name STREQUAL "LiberationSerif-Regular.ttf")
    message(FATAL_ERROR "Fontconfig knows no Liberation Serif (it offers \"${livorada_serif_file}\"): ${livorada_liberation_install}")
endif()
get_filename_component(LIVORADA_LIBERATION_DIR "${livorada_serif_file}" DIRECTORY)
foreach(font ${LIVORADA_LIBERATION_FILES})
    if(NOT EXISTS "${LIVORADA_LIBERATION_DIR}/${font}")
        message(FATAL_ERROR "${LIVORADA_LIBERATION_DIR}/${font} is missing beside Liberation Serif: ${livorada_liberation_install}")
    endif()
endforeach()
message(STATUS "Liberation fonts: ${LIVORADA_LIBERATION_DIR}")
