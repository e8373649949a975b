# Imports the shipped 10-degree grid with the program itself: tarvo-batch
# picks the geographic import of the shipped menus, names the text and the
# new file, and ENTGEO makes GRID10.GEO in a scratch directory; it is then
# copied into the system directory. Any message on the way fails the build.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DGEO=... -P import.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${GEO} ${WORK}/GRIDGEO.DAT COPYONLY)
# A menu file of the run's own, as for the world sample.
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
file(WRITE ${WORK}/import.script
  "menu \"Import\" \"Geographic data (standard text)\"\n"
  "reply \"GRIDGEO\"\n"
  "reply \"GRID10\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt import.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE" OR NOT EXISTS ${WORK}/GRID10.GEO)
  message(FATAL_ERROR "Grid import failed (status ${rc}):\n${transcript}")
endif()
file(COPY ${WORK}/GRID10.GEO DESTINATION ${SYSDIR})
