# The world sample's attributes as comma-delimited text, "*WORLDCOM" for the
# comma-delimited import; made by tools/worldcsv from the source CSV.
set(world_com_out ${TARVO_SYSDIR_BUILD}/WORLDCOM.DAT)
add_custom_command(OUTPUT ${world_com_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/world_com.dat ${world_com_out}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/world_com.dat
  COMMENT "World comma-delimited text"
  VERBATIM)
add_custom_target(tarvo_world_delimited ALL DEPENDS ${world_com_out})
