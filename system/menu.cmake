# The menu file: the shipped menu tree, one source per area in system/menu/,
# compiled in name order by the menu compiler.
file(GLOB TARVO_MENU_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/menu/*.tree)
add_custom_command(
  OUTPUT ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  COMMAND menuc ${TARVO_MENU_SOURCES} -o ${TARVO_SYSDIR_BUILD}/TARVO.MEN
  DEPENDS menuc ${TARVO_MENU_SOURCES}
  COMMENT "Compiling the menu tree into TARVO.MEN")
add_custom_target(tarvo_menu ALL DEPENDS ${TARVO_SYSDIR_BUILD}/TARVO.MEN)
