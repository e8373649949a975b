# The help text the Help menu shows.
set(TARVO_HELP_OUT ${TARVO_SYSDIR_BUILD}/WTARVO.HLP)
add_custom_command(OUTPUT ${TARVO_HELP_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/help/wtarvo.hlp ${TARVO_HELP_OUT}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/wtarvo.hlp
  COMMENT "Help text"
  VERBATIM)
add_custom_target(tarvo_help ALL DEPENDS ${TARVO_HELP_OUT})
