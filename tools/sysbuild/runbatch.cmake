# Included by the system-file scripts: runs tarvo-batch on SCRIPT in WORK over
# the system directory RUNSYS, checks that every file of MADE was made and no
# message shown but those matching ALLOWED (a regex, or empty), and copies the
# files into SYSDIR. LABEL names the run when it fails the build.
function(tarvo_batch_into_sysdir script work runsys made allowed label)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{TARVO_SYSDIR} ${runsys})
  execute_process(COMMAND ${BATCH} --transcript transcript.txt ${script}
    WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  file(READ ${work}/transcript.txt transcript)
  set(rest "${transcript}")
  if(allowed)
    string(REGEX REPLACE "${allowed}" "" rest "${transcript}")
  endif()
  set(missing "")
  foreach(f ${made})
    if(NOT EXISTS ${work}/${f})
      list(APPEND missing ${f})
    endif()
  endforeach()
  if(NOT rc EQUAL 0 OR rest MATCHES "MESSAGE" OR missing)
    message(FATAL_ERROR "${label} failed (status ${rc}, missing ${missing}):\n${transcript}")
  endif()
  foreach(f ${made})
    file(COPY ${work}/${f} DESTINATION ${SYSDIR})
  endforeach()
endfunction()
