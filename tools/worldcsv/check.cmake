# Writes the world texts, imports each through the shipped menus with
# tarvo-batch, and checks every file made with worldcsv.py.
#   cmake -DPYTHON= -DBATCH= -DSYSDIR= -DSOURCE= -DTOOL= -DWORK= -P check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${TOOL} write ${SOURCE} ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "worldcsv.py write failed")
endif()
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
set(other "menu \"Import\" \"Other attribute texts\"\n")
file(WRITE ${WORK}/import.script
  "${other}pick \"Comma-delimited attributes\"\nreply \"WCOM1\"\nreply \"WCOM1\"\nreply \"WORLD\"\n"
  "${other}pick \"Comma-delimited, second column skipped\"\nreply \"WCOM2\"\nreply \"WCOM2\"\nreply \"WORLD\"\n"
  "${other}pick \"ATLAS attributes\"\nreply \"WATL\"\nreply \"WATL\"\nreply \"WATL\"\nreply \"WORLD\"\n"
  "${other}pick \"LAMM attributes\"\nreply \"WLAM\"\nreply \"WLAM\"\nreply \"WORLD\"\n"
  "${other}pick \"Text attributes (notes)\"\nreply \"WTXT\"\nreply \"WTXT\"\n"
  "menu \"Import\" \"Names (text)\"\nreply \"WNAM\"\nreply \"WNAM\"\n"
  "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"WCMB\"\nreply \"WCMB\"\n"
  "menu \"Import\" \"Areas (text)\"\npick \"Areas file to text\"\nreply \"WCMB\"\nreply \"WBACK\"\n"
  "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"WBACK\"\nreply \"WBACK\"\n")
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt import.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE")
  message(FATAL_ERROR "Imports failed (status ${rc}):\n${transcript}")
endif()
foreach(pair com1:WCOM1.ATT com2:WCOM2.ATT atl:WATL.ATT lam:WLAM.ATT nam:WNAM.NAM txt:WTXT.TXT cmb:WCMB.CMB
        cmb:WBACK.CMB)
  string(REPLACE ":" ";" p ${pair})
  list(GET p 0 kind)
  list(GET p 1 made)
  execute_process(COMMAND ${PYTHON} ${TOOL} check ${SOURCE} ${kind} ${WORK}/${made} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${made} does not match the source")
  endif()
endforeach()
