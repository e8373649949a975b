# The graphics system's shipped files: the marker files, the screen and
# hard-copy device files and the colour names, all made by the program's
# own commands (ENTMRK, ENTDEV, ENTCNM, DEFPAL) through tarvo-batch and the
# shipped menus; and the initialisation file, which is a plain text.
set(TARVO_MARKERS CIRCLE SQUARE TRIANGLE DIAMOND CROSS STAR TRIDOWN HEXAGON XCROSS DEFAULT)
set(graphics_sources ${CMAKE_CURRENT_SOURCE_DIR}/default_dev.dat ${CMAKE_CURRENT_SOURCE_DIR}/defhard_dev.dat
    ${CMAKE_CURRENT_SOURCE_DIR}/default_cnm.dat)
set(TARVO_GRAPHICS_FILES ${TARVO_SYSDIR_BUILD}/DEFAULT.DEV ${TARVO_SYSDIR_BUILD}/DEFHARD.DEV
    ${TARVO_SYSDIR_BUILD}/DEFAULT.CNM ${TARVO_SYSDIR_BUILD}/DEFAULT.PAL)
foreach(m ${TARVO_MARKERS})
  string(TOLOWER ${m} lower)
  list(APPEND graphics_sources ${CMAKE_CURRENT_SOURCE_DIR}/markers/${lower}.dat)
  list(APPEND TARVO_GRAPHICS_FILES ${TARVO_SYSDIR_BUILD}/${m}.MRK)
endforeach()

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/tarvo.ini ${TARVO_SYSDIR_BUILD}/TARVO.INI COPYONLY)

string(REPLACE ";" "," markers_arg "${TARVO_MARKERS}")
set(graphics_build ${CMAKE_SOURCE_DIR}/tools/sysbuild/build.cmake)
file(GLOB TARVO_GRAPHICS_MENU_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/menu/*.tree)
add_custom_command(OUTPUT ${TARVO_GRAPHICS_FILES}
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/graphics-build -DSRC=${CMAKE_CURRENT_SOURCE_DIR}
          -DMARKERS=${markers_arg} -P ${graphics_build}
  DEPENDS tarvo-batch ${graphics_sources} ${graphics_build} ${CMAKE_SOURCE_DIR}/tools/sysbuild/runbatch.cmake
          ${TARVO_SYSDIR_BUILD}/TARVO.INI
          ${TARVO_GRAPHICS_MENU_SOURCES}
  COMMENT "Graphics system files: devices, markers, colour names and the palette"
  VERBATIM)
add_custom_target(tarvo_graphics_files ALL DEPENDS ${TARVO_GRAPHICS_FILES})
# The runs walk the compiled menu tree.
add_dependencies(tarvo_graphics_files tarvo_menu)
