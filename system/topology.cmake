# The world's arcs in the topology formats (tools/topogen): the TIGER/Line
# record files "*WLDTGR1W" to "*WLDTGR7W", GINA "*WLDGINA", AUSLIG "*WLDAUS",
# DLG-3 "*WLDDLG3", DIME "*WLDDIME" and the DCW tables "*WLDDCW" (.DAT, .PRM).
file(GLOB topology_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/topology/*)
set(topology_out)
foreach(f ${topology_files})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${TARVO_SYSDIR_BUILD}/${n}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${TARVO_SYSDIR_BUILD}/${n}
    DEPENDS ${f}
    VERBATIM)
  list(APPEND topology_out ${TARVO_SYSDIR_BUILD}/${n})
endforeach()
add_custom_target(tarvo_topology_files ALL DEPENDS ${topology_out})
