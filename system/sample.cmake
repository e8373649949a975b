# The world sample: the two standard texts made by tools/worldconv from the
# countries data, imported by the program's own ENTGEO and ENTATT into the
# system directory, so that "*WORLD" maps at once.
set(world_geo_src ${CMAKE_CURRENT_SOURCE_DIR}/world_geo.dat)
set(world_att_src ${CMAKE_CURRENT_SOURCE_DIR}/world_att.dat)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/WORLD.GEO
  COMMAND tarvo-sysbuild ${TARVO_SYSDIR_BUILD} ENTGEO ${world_geo_src} 5 "\\TARVO\\WORLD.GEO" 1
  DEPENDS tarvo-sysbuild ${world_geo_src}
  COMMENT "World sample WORLD.GEO"
  VERBATIM)
add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/WORLD.ATT
  COMMAND tarvo-sysbuild ${TARVO_SYSDIR_BUILD} ENTATT ${world_att_src} 3 "\\TARVO\\WORLD.ATT"
  DEPENDS tarvo-sysbuild ${world_att_src}
  COMMENT "World sample WORLD.ATT"
  VERBATIM)
add_custom_target(tarvo_sample_files ALL DEPENDS ${TARVO_SYSDIR_BUILD}/WORLD.GEO ${TARVO_SYSDIR_BUILD}/WORLD.ATT)
