# The graphics system's shipped files: marker files, the screen and
# hard-copy device files, the colour names (all made by the program's own
# import commands) and the initialisation file.
set(TARVO_MARKERS CIRCLE SQUARE TRIANGLE DIAMOND CROSS STAR TRIDOWN HEXAGON XCROSS DEFAULT)
set(TARVO_GRAPHICS_FILES)
foreach(m ${TARVO_MARKERS})
  string(TOLOWER ${m} lower)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/markers/${lower}.dat)
  set(out ${TARVO_SYSDIR_BUILD}/${m}.MRK)
  add_custom_command(OUTPUT ${out}
    COMMAND tarvo-sysbuild ${TARVO_SYSDIR_BUILD} ENTMRK ${src} 12 "\\TARVO\\${m}.MRK"
    DEPENDS tarvo-sysbuild ${src}
    COMMENT "Marker file ${m}.MRK"
    VERBATIM)
  list(APPEND TARVO_GRAPHICS_FILES ${out})
endforeach()

# The device set-up reads the marker files, so the devices come after them.
foreach(d DEFAULT DEFHARD)
  string(TOLOWER ${d} lower)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${lower}_dev.dat)
  set(out ${TARVO_SYSDIR_BUILD}/${d}.DEV)
  add_custom_command(OUTPUT ${out}
    COMMAND tarvo-sysbuild ${TARVO_SYSDIR_BUILD} ENTDEV ${src} 1 "\\TARVO\\${d}.DEV"
    DEPENDS tarvo-sysbuild ${src}
    COMMENT "Device file ${d}.DEV"
    VERBATIM)
  list(APPEND TARVO_GRAPHICS_FILES ${out})
endforeach()

set(cnm_src ${CMAKE_CURRENT_SOURCE_DIR}/default_cnm.dat)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/DEFAULT.CNM
  COMMAND tarvo-sysbuild ${TARVO_SYSDIR_BUILD} ENTCNM ${cnm_src} 18 "\\TARVO\\DEFAULT.CNM"
  DEPENDS tarvo-sysbuild ${cnm_src}
  COMMENT "Colour names DEFAULT.CNM"
  VERBATIM)
list(APPEND TARVO_GRAPHICS_FILES ${TARVO_SYSDIR_BUILD}/DEFAULT.CNM)

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/tarvo.ini ${TARVO_SYSDIR_BUILD}/TARVO.INI COPYONLY)

add_custom_target(tarvo_graphics_files ALL DEPENDS ${TARVO_GRAPHICS_FILES})
