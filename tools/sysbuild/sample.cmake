# Makes shipped sample files with the program itself: the texts are put in a
# scratch directory under the names the script gives them, tarvo-batch runs
# the script through the shipped menus, and the files it makes are copied
# into the system directory. Any message shown on the way fails the build.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DSCRIPT=<script file>
#         -DINPUTS=<text>=<NAME.DAT>,... -DOUTPUTS=<NAME.GEO>,... -P sample.cmake
string(REPLACE "," ";" INPUTS "${INPUTS}")
string(REPLACE "," ";" OUTPUTS "${OUTPUTS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(pair ${INPUTS})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(${from} ${WORK}/${to} COPYONLY)
endforeach()
# A menu file of the run's own, so that the system directory's is not written.
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/TARVO.MEN COPYONLY)
configure_file(${SCRIPT} ${WORK}/sample.script COPYONLY)
set(ENV{TARVO_SYSDIR} ${SYSDIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${BATCH} --transcript transcript.txt sample.script
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/transcript.txt transcript)
set(missing "")
foreach(f ${OUTPUTS})
  if(NOT EXISTS ${WORK}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE" OR missing)
  message(FATAL_ERROR "Sample ${OUTPUTS} failed (status ${rc}, missing ${missing}):\n${transcript}")
endif()
foreach(f ${OUTPUTS})
  file(COPY ${WORK}/${f} DESTINATION ${SYSDIR})
endforeach()
