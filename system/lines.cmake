# The world's lines sample: its land borders and coasts (tools/worldlines),
# built into line networks through the shipped menus, "*WORLDLIN", with
# their length and the population on their sides, "*WORLDLIN" (.ATT).
set(worldlin_inputs ${CMAKE_CURRENT_SOURCE_DIR}/worldlin.dat ${CMAKE_CURRENT_SOURCE_DIR}/worldlin_att.dat)
set(worldlin_script ${CMAKE_SOURCE_DIR}/tools/worldlines/import.tbs)
set(worldlin_build ${CMAKE_SOURCE_DIR}/tools/sysbuild/sample.cmake)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/WORLDLIN.GEO ${TARVO_SYSDIR_BUILD}/WORLDLIN.ATT
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/worldlin-import -DSCRIPT=${worldlin_script}
          -DINPUTS=${CMAKE_CURRENT_SOURCE_DIR}/worldlin.dat=WLINSEG.DAT,${CMAKE_CURRENT_SOURCE_DIR}/worldlin_att.dat=WLINATT.DAT
          -DOUTPUTS=WORLDLIN.GEO,WORLDLIN.ATT -P ${worldlin_build}
  DEPENDS tarvo-batch ${worldlin_inputs} ${worldlin_script} ${worldlin_build}
          ${CMAKE_SOURCE_DIR}/tools/sysbuild/runbatch.cmake ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMENT "World lines WORLDLIN.GEO and WORLDLIN.ATT"
  VERBATIM)
add_custom_target(tarvo_worldlin_files ALL DEPENDS ${TARVO_SYSDIR_BUILD}/WORLDLIN.GEO ${TARVO_SYSDIR_BUILD}/WORLDLIN.ATT)
add_dependencies(tarvo_worldlin_files tarvo_graphics_files)
