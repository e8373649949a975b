# Imports the world sample with the program itself: tarvo-batch picks the
# two import items of the shipped menus, names the texts and the output
# files, and ENTGEO and ENTATT make WORLD.GEO and WORLD.ATT in a scratch
# directory; they are then copied into the system directory. Any message
# shown on the way fails the build.
# The countries' label points become WORLDPT.GEO the same way.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DGEO=... -DATT=... -DPTS=... -P import.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${GEO} ${WORK}/WORLDGEO.DAT COPYONLY)
configure_file(${ATT} ${WORK}/WORLDATT.DAT COPYONLY)
configure_file(${PTS} ${WORK}/WORLDPTS.DAT COPYONLY)
# A menu file of the run's own: without one the program writes its walk back
# into the system directory's, which other build steps and tests read at the
# same time.
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
file(WRITE ${WORK}/import.script
  "menu \"Import\" \"Geographic data (standard text)\"\n"
  "reply \"WORLDGEO\"\n"
  "reply \"WORLD\"\n"
  "menu \"Import\" \"Attributes (standard text)\"\n"
  "reply \"WORLDATT\"\n"
  "reply \"WORLD\"\n"
  "menu \"Import\" \"Geographic data (standard text)\"\n"
  "reply \"WORLDPTS\"\n"
  "reply \"WORLDPT\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt import.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE" OR NOT EXISTS ${WORK}/WORLD.GEO OR NOT EXISTS ${WORK}/WORLD.ATT
   OR NOT EXISTS ${WORK}/WORLDPT.GEO)
  message(FATAL_ERROR "World sample import failed (status ${rc}):\n${transcript}")
endif()
file(COPY ${WORK}/WORLD.GEO ${WORK}/WORLD.ATT ${WORK}/WORLDPT.GEO DESTINATION ${SYSDIR})
