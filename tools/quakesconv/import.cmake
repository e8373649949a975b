# Imports the earthquakes sample with the program itself, as the world
# sample is imported: tarvo-batch picks the two import items of the shipped
# menus, and ENTGEO and ENTATT make QUAKES.GEO and QUAKES.ATT in a scratch
# directory, copied into the system directory. Any message fails the build.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DGEO=... -DATT=... -P import.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${GEO} ${WORK}/QUAKEGEO.DAT COPYONLY)
configure_file(${ATT} ${WORK}/QUAKEATT.DAT COPYONLY)
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
file(WRITE ${WORK}/import.script
  "menu \"Import\" \"Geographic data (standard text)\"\n"
  "reply \"QUAKEGEO\"\n"
  "reply \"QUAKES\"\n"
  "menu \"Import\" \"Attributes (standard text)\"\n"
  "reply \"QUAKEATT\"\n"
  "reply \"QUAKES\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt import.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE" OR NOT EXISTS ${WORK}/QUAKES.GEO OR NOT EXISTS ${WORK}/QUAKES.ATT)
  message(FATAL_ERROR "Earthquakes sample import failed (status ${rc}):\n${transcript}")
endif()
file(COPY ${WORK}/QUAKES.GEO ${WORK}/QUAKES.ATT DESTINATION ${SYSDIR})
