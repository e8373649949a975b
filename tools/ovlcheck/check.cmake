# Runs the four overlays of the world sample through tarvo-batch and judges
# each output with ovlcheck.py.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DSRC=<source root> -P check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
configure_file(${SRC}/tests/processing/fixtures/world_lines.dat ${WORK}/LINES.DAT COPYONLY)
configure_file(${SRC}/tests/processing/fixtures/world_points.dat ${WORK}/POINTS.DAT COPYONLY)
set(script "")
foreach(f LINES POINTS)
  string(APPEND script "menu \"Import\" \"Geographic data (standard text)\"\nreply \"${f}\"\nreply \"${f}\"\n")
endforeach()
foreach(run "Points in polygons;POINTS;*WORLD;OVP" "Segments in polygons;LINES;*WORLD;OVS"
            "Polygon intersection;*WORLD;*GRID10;OVI" "Polygon union;*WORLD;*GRID10;OVU")
  list(GET run 0 item)
  list(GET run 1 in5)
  list(GET run 2 in6)
  list(GET run 3 out)
  string(APPEND script "menu \"Processing\" \"${item}\"\nreply \"${in5}\"\nreply \"${in6}\"\nreply \"${out}\"\n"
                       "reply \"1\"\nno\nreply \"${item}\"\n")
endforeach()
file(WRITE ${WORK}/check.tbs "${script}")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt check.tbs WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  file(READ ${WORK}/transcript.txt transcript)
  message(FATAL_ERROR "The overlays did not run (status ${rc}):\n${transcript}")
endif()
set(check /usr/bin/python3 ${SRC}/tools/ovlcheck/ovlcheck.py)
foreach(judge "pntpol;POINTS.GEO;${SYSDIR}/WORLD.GEO;OVP.GEO" "segpol;LINES.GEO;${SYSDIR}/WORLD.GEO;OVS.GEO"
              "polpol;${SYSDIR}/WORLD.GEO;${SYSDIR}/GRID10.GEO;OVI.GEO"
              "polpol;${SYSDIR}/WORLD.GEO;${SYSDIR}/GRID10.GEO;OVU.GEO;--union")
  execute_process(COMMAND ${check} ${judge} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  message(STATUS "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The checker refused ${judge}:\n${out}")
  endif()
endforeach()
