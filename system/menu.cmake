# The menu file: the shipped menu tree compiled by the menu compiler.
add_custom_command(
  OUTPUT ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMAND menuc ${CMAKE_CURRENT_SOURCE_DIR}/menu.tree -o ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  DEPENDS menuc ${CMAKE_CURRENT_SOURCE_DIR}/menu.tree
  COMMENT "Compiling the menu tree into TARVO.MEN")
add_custom_target(tarvo_menu ALL DEPENDS ${TARVO_SYSDIR_BUILD}/TARVO.MEN)
