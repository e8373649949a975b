# The world sample: the two standard texts made by tools/worldconv from the
# countries data, imported through the shipped menus by tarvo-batch running
# ENTGEO and ENTATT, into the system directory, so that "*WORLD" maps at once.
set(world_geo_src ${CMAKE_CURRENT_SOURCE_DIR}/world_geo.dat)
set(world_att_src ${CMAKE_CURRENT_SOURCE_DIR}/world_att.dat)
set(world_pts_src ${CMAKE_CURRENT_SOURCE_DIR}/world_pts.dat)
set(world_import ${CMAKE_SOURCE_DIR}/tools/worldconv/import.cmake)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/WORLD.GEO ${TARVO_SYSDIR_BUILD}/WORLD.ATT ${TARVO_SYSDIR_BUILD}/WORLDPT.GEO
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/world-import -DGEO=${world_geo_src} -DATT=${world_att_src}
          -DPTS=${world_pts_src} -P ${world_import}
  DEPENDS tarvo-batch ${world_geo_src} ${world_att_src} ${world_pts_src} ${world_import} ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMENT "World sample WORLD.GEO and WORLD.ATT"
  VERBATIM)
add_custom_target(tarvo_sample_files ALL DEPENDS ${TARVO_SYSDIR_BUILD}/WORLD.GEO ${TARVO_SYSDIR_BUILD}/WORLD.ATT
  ${TARVO_SYSDIR_BUILD}/WORLDPT.GEO)
# The import's start-up sets up the screen from the shipped device file.
add_dependencies(tarvo_sample_files tarvo_graphics_files)
# The world's shared-boundary segments (tools/worldseg), for building zones:
# "*WORLDSEG".
set(worldseg_src ${CMAKE_CURRENT_SOURCE_DIR}/worldseg.dat)
set(worldseg_import ${CMAKE_SOURCE_DIR}/tools/worldseg/import.cmake)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/WORLDSEG.GEO
  COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:tarvo-batch> -DSYSDIR=${TARVO_SYSDIR_BUILD}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/worldseg-import -DSEG=${worldseg_src} -P ${worldseg_import}
  DEPENDS tarvo-batch ${worldseg_src} ${worldseg_import} ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMENT "World segments WORLDSEG.GEO"
  VERBATIM)
add_custom_target(tarvo_worldseg_file ALL DEPENDS ${TARVO_SYSDIR_BUILD}/WORLDSEG.GEO)
add_dependencies(tarvo_worldseg_file tarvo_graphics_files)
