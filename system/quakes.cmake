# The earthquakes sample (tools/quakesconv): 1,000 points with depth,
# magnitude and stations, imported through the shipped menus as "*QUAKES".
set(quakes_geo_src ${CMAKE_CURRENT_SOURCE_DIR}/quakes_geo.dat)
set(quakes_att_src ${CMAKE_CURRENT_SOURCE_DIR}/quakes_att.dat)
set(quakes_import ${CMAKE_SOURCE_DIR}/tools/quakesconv/import.cmake)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/QUAKES.GEO ${TARVO_SYSDIR_BUILD}/QUAKES.ATT
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/quakes-import -DGEO=${quakes_geo_src} -DATT=${quakes_att_src}
          -P ${quakes_import}
  DEPENDS tarvo-batch ${quakes_geo_src} ${quakes_att_src} ${quakes_import} ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMENT "Earthquakes sample QUAKES.GEO and QUAKES.ATT"
  VERBATIM)
add_custom_target(tarvo_quakes_files ALL DEPENDS ${TARVO_SYSDIR_BUILD}/QUAKES.GEO ${TARVO_SYSDIR_BUILD}/QUAKES.ATT)
add_dependencies(tarvo_quakes_files tarvo_graphics_files)
