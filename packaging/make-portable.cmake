# Makes the portable archive: cmake -DPROGRAM_DIR=... -DREADME=... -DLAUNCHER=... -DARCHIVE=...
# [-DSTRIP=strip] [-DCARRIED="libxcb-util.so.1;..."] -P make-portable.cmake. The archive holds one
# folder named like the archive (livorada-VERSION-portable/) with the program folder's
# executable, text/, @2x pictures (pictures@2x.rcc), brought fonts (layout-fonts.rcc), the
# launcher start.sh (for a folder without execute bits) and the README; and, in lib/, those
# libraries named in CARRIED that it needs, found where the executable's loader finds them (an executable
# linked against a static Qt needs those a desktop's base lacks). Owner, group and times are
# fixed and the names sorted, so the same build makes the same archive.
foreach(variable PROGRAM_DIR README LAUNCHER ARCHIVE)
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

# The launcher names the loader the executable asks for.
execute_process(COMMAND readelf --program-headers ${PROGRAM_DIR}/Livorada
                OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT headers MATCHES "program interpreter: ([/A-Za-z0-9._-]+)")
    message(FATAL_ERROR "no program interpreter found in ${PROGRAM_DIR}/Livorada")
endif()
set(LOADER ${CMAKE_MATCH_1})
configure_file(${LAUNCHER} ${folder}/start.sh @ONLY)

if(CARRIED)
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PROGRAM_DIR}/Livorada
         RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved)
    if(unresolved)
        message(FATAL_ERROR "libraries not found for ${PROGRAM_DIR}/Livorada: ${unresolved}")
    endif()
    file(MAKE_DIRECTORY ${folder}/lib)
    # Those named that the executable needs (a newer Qt asks for one more).
    foreach(library ${libraries})
        get_filename_component(library_name ${library} NAME)
        list(FIND CARRIED ${library_name} carried)
        if(carried GREATER -1)
            # The file itself under the name the executable asks for.
            file(COPY_FILE ${library} ${folder}/lib/${library_name})
        endif()
    endforeach()
endif()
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
