# Imports the world sample's shared-boundary segments with the program
# itself: tarvo-batch picks the standard text import of the shipped menus and
# ENTGEO makes WORLDSEG.GEO in a scratch directory, which is then copied into
# the system directory. Any message shown on the way fails the build.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DSEG=... -P import.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${SEG} ${WORK}/WORLDSEG.DAT COPYONLY)
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
file(WRITE ${WORK}/import.script
  "menu \"Import\" \"Geographic data (standard text)\"\n"
  "reply \"WORLDSEG\"\n"
  "reply \"WORLDSEG\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt import.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE" OR NOT EXISTS ${WORK}/WORLDSEG.GEO)
  message(FATAL_ERROR "World segments import failed (status ${rc}):\n${transcript}")
endif()
file(COPY ${WORK}/WORLDSEG.GEO DESTINATION ${SYSDIR})
