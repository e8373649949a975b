# Makes the world sheets with worldsheets.js, imports and exports them with
# tarvo-batch through the shipped menus, and checks every file made.
#   cmake -DNODE= -DPYTHON= -DSSCONVERT= -DBATCH= -DSYSDIR= -DSOURCE= -DTOOLS= -DWORK= -P check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${NODE} ${TOOLS}/worldsheets.js make ${SOURCE} ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "worldsheets.js make failed")
endif()
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
set(w "menu \"Import\" \"Worksheet (WK1)\"\npick ")
file(WRITE ${WORK}/s.txt
  "${w}\"Attributes, units row\"\nreply \"WUNITS\"\nreply \"WU\"\nreply \"T\"\n"
  "${w}\"Attributes, no units row\"\nreply \"WNOUNITS\"\nreply \"WN\"\nreply \"T\"\n"
  "${w}\"Points to geographic file\"\nreply \"WPOINTS\"\nreply \"WP\"\n"
  "${w}\"Addresses to text\"\nreply \"WPOINTS\"\nreply \"WADDR\"\n"
  "${w}\"Names to names file\"\nreply \"WPOINTS\"\nreply \"WP\"\n"
  "${w}\"Export attributes, units row\"\nreply \"*WORLD\"\nreply \"XU\"\n"
  "${w}\"Export attributes, no units row\"\nreply \"*WORLD\"\nreply \"XN\"\n"
  "${w}\"Export item list\"\nreply \"XL\"\n"
  "${w}\"Export sites\"\nreply \"WP\"\nreply \"XS\"\n"
  "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"WAREAS\"\nreply \"WA\"\n"
  "${w}\"Export areas\"\nreply \"WA\"\nreply \"XA\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript t.txt s.txt WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
  OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/t.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE")
  message(FATAL_ERROR "Worksheet imports and exports failed (status ${rc}):\n${transcript}")
endif()
function(check)
  execute_process(COMMAND ${PYTHON} ${TOOLS}/check.py ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check.py ${ARGN} failed")
  endif()
endfunction()
check(att ${SOURCE} ${WORK}/WU.ATT units)
check(att ${SOURCE} ${WORK}/WN.ATT nounits)
check(nam ${SOURCE} ${WORK}/WP.NAM)
# The names text is the last that TARVO4.TMP held.
foreach(pair TARVO4.TMP:NAMES.TXT WADDR.DAT:ADDRESSES.TXT)
  string(REPLACE ":" ";" p ${pair})
  list(GET p 0 made)
  list(GET p 1 want)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${made} ${WORK}/${want} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${made} differs from ${want}")
  endif()
endforeach()
foreach(pair XU:att1 XN:att2 XL:list XS:sites XA:areas)
  string(REPLACE ":" ";" p ${pair})
  list(GET p 0 sheet)
  list(GET p 1 kind)
  execute_process(COMMAND ${NODE} ${TOOLS}/worldsheets.js csv ${WORK}/${sheet}.WK1 OUTPUT_FILE ${WORK}/${sheet}.xlsx.csv
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "xlsx cannot read ${sheet}.WK1")
  endif()
  check(csv ${SOURCE} ${WORK} ${kind} ${WORK}/${sheet}.xlsx.csv)
  if(SSCONVERT)
    execute_process(COMMAND ${SSCONVERT} --export-type=Gnumeric_stf:stf_csv ${WORK}/${sheet}.WK1 ${WORK}/${sheet}.ss.csv
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "ssconvert cannot read ${sheet}.WK1")
    endif()
    check(csv ${SOURCE} ${WORK} ${kind} ${WORK}/${sheet}.ss.csv)
  endif()
endforeach()
