# Makes the portable archive: cmake -DPROGRAM_DIR=... -DREADME=... -DARCHIVE=...
# [-DSTRIP=strip] -P make-portable.cmake. The archive holds one folder named like the archive
# (livorada-VERSION-portable/) with the program folder's executable, text/,
# @2x pictures (pictures@2x.rcc), brought fonts (layout-fonts.rcc) and the
# README; owner, group and times are
# fixed and the names sorted, so the same build makes the same archive.
foreach(variable PROGRAM_DIR README ARCHIVE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "make-portable.cmake needs -D${variable}=...")
    endif()
endforeach()

get_filename_component(archive_name ${ARCHIVE} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" folder_name ${archive_name})
get_filename_component(work ${ARCHIVE} DIRECTORY)
set(stage ${work}/portable-stage)
set(folder ${stage}/${folder_name})

file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${folder})
file(COPY ${PROGRAM_DIR}/Livorada ${PROGRAM_DIR}/pictures@2x.rcc ${PROGRAM_DIR}/layout-fonts.rcc ${PROGRAM_DIR}/text
     DESTINATION ${folder})
file(COPY_FILE ${README} ${folder}/README.txt)
# The reader gets the executable without its debugging symbols, as in the package.
if(STRIP)
    execute_process(COMMAND ${STRIP} --strip-unneeded --remove-section=.comment ${folder}/Livorada
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed: ${status}")
    endif()
endif()

execute_process(
    COMMAND tar --create --gzip --file ${ARCHIVE} --directory ${stage}
            --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --mode=u+rw,go+r,go-w
            ${folder_name}
    RESULT_VARIABLE status)
file(REMOVE_RECURSE ${stage})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tar failed: ${status}")
endif()
message(STATUS "Made ${ARCHIVE}")
