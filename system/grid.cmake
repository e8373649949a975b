# The 10-degree grid "*GRID10" for the overlays: the standard text made by
# tools/gridgen, imported through the shipped menus by tarvo-batch into the
# system directory.
set(grid_geo_src ${CMAKE_CURRENT_SOURCE_DIR}/grid10_geo.dat)
set(grid_import ${CMAKE_SOURCE_DIR}/tools/gridgen/import.cmake)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/GRID10.GEO
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/grid-import -DGEO=${grid_geo_src} -P ${grid_import}
  DEPENDS tarvo-batch ${grid_geo_src} ${grid_import} ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMENT "Overlay grid GRID10.GEO"
  VERBATIM)
add_custom_target(tarvo_grid_files ALL DEPENDS ${TARVO_SYSDIR_BUILD}/GRID10.GEO)
add_dependencies(tarvo_grid_files tarvo_graphics_files)
