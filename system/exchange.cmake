# The world sample as a DXF drawing and as MapInfo MIF/MID, "*WORLDDXF" and
# "*WORLDMIF" (the MID as its parameter file) for the exchange-format
# imports; made by tools/exchcheck from the source rings.
set(world_exchange_out ${TARVO_SYSDIR_BUILD}/WORLDDXF.DAT ${TARVO_SYSDIR_BUILD}/WORLDMIF.DAT
    ${TARVO_SYSDIR_BUILD}/WORLDMIF.PRM)
add_custom_command(OUTPUT ${world_exchange_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/world_dxf.dat ${TARVO_SYSDIR_BUILD}/WORLDDXF.DAT
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/world_mif.dat ${TARVO_SYSDIR_BUILD}/WORLDMIF.DAT
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/world_mid.dat ${TARVO_SYSDIR_BUILD}/WORLDMIF.PRM
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/world_dxf.dat ${CMAKE_CURRENT_SOURCE_DIR}/world_mif.dat
          ${CMAKE_CURRENT_SOURCE_DIR}/world_mid.dat
  COMMENT "World DXF and MIF/MID"
  VERBATIM)
add_custom_target(tarvo_world_exchange ALL DEPENDS ${world_exchange_out})
