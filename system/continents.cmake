# The world sample's continents as an areas text, "*WORLDCNT" for the areas
# import and the territories; made by tools/worldcnt from the source CSV.
set(world_cnt_out ${TARVO_SYSDIR_BUILD}/WORLDCNT.DAT)
add_custom_command(OUTPUT ${world_cnt_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/world_cnt.dat ${world_cnt_out}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/world_cnt.dat
  COMMENT "World continents areas text"
  VERBATIM)
add_custom_target(tarvo_world_continents ALL DEPENDS ${world_cnt_out})
