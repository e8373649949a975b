# Makes the graphics system's shipped files with the program itself:
# tarvo-batch walks the shipped menus to ENTMRK, ENTDEV, ENTCNM and DEFPAL, names
# each text and the file it makes, and the files land in a scratch
# directory; they are then copied into the system directory and a second
# run checks that the program starts on them and sets up both devices.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DSRC=<the system sources>
#         -DMARKERS=CIRCLE,SQUARE,... -P build.cmake
#
# The first run has no device file yet, so its start-up fails with the one
# message "DEVICE FILE NOT READABLE"; any other message fails the build.
include(${CMAKE_CURRENT_LIST_DIR}/runbatch.cmake)
string(REPLACE "," ";" MARKERS "${MARKERS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/sys ${WORK}/check)
configure_file(${SYSDIR}/TARVO.INI ${WORK}/sys/TARVO.INI COPYONLY)
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/sys/TARVO.MEN COPYONLY)

set(script "")
set(made "")
foreach(m ${MARKERS})
  string(TOLOWER ${m} lower)
  configure_file(${SRC}/markers/${lower}.dat ${WORK}/M${m}.DAT COPYONLY)
  string(APPEND script "menu \"Import\" \"Marker symbol (text)\"\nreply \"M${m}\"\nreply \"${m}\"\n")
  list(APPEND made ${m}.MRK)
endforeach()
foreach(d DEFAULT DEFHARD)
  string(TOLOWER ${d} lower)
  configure_file(${SRC}/${lower}_dev.dat ${WORK}/D${d}.DAT COPYONLY)
  string(APPEND script "menu \"Settings\" \"Make a device file\"\nreply \"D${d}\"\nreply \"${d}\"\n")
  list(APPEND made ${d}.DEV)
endforeach()
configure_file(${SRC}/default_cnm.dat ${WORK}/CDEFAULT.DAT COPYONLY)
string(APPEND script "menu \"Import\" \"Colour names (text)\"\nreply \"CDEFAULT\"\nreply \"DEFAULT\"\n")
list(APPEND made DEFAULT.CNM)
file(WRITE ${WORK}/build.script "${script}")

tarvo_batch_into_sysdir(build.script ${WORK} ${WORK}/sys "${made}" "MESSAGE [0-9] DEVICE FILE NOT READABLE[^\n]*\n"
                        "Graphics system files")

# The check: start-up on the shipped files, then each device set up in turn;
# on the screen device the default palette is picked from the colour sets.
file(WRITE ${WORK}/check/check.script
  "menu \"Settings\" \"Screen device\"\nreply \"*DEFHARD\"\n"
  "menu \"Settings\" \"Screen device\"\nreply \"*DEFAULT\"\n"
  "menu \"Settings\" \"Palette\"\npick \"New palette\"\npick \"Pick from colour sets\"\nyes\npoint 258 465\nyes\npoint 366 435\nyes\npoint 258 45\nyes\npoint 366 15\nno\nreply \"4\"\nyes\npoint 366 285\nyes\npoint 366 465\nyes\npoint 258 285\nyes\npoint 366 45\nyes\npoint 366 255\nno\nreply \"8\"\nyes\npoint 258 465\nyes\npoint 366 435\nyes\npoint 258 45\nyes\npoint 366 15\nno\nreply \"0\"\npick \"Write the palette\"\nreply \"DEFAULT\"\nreply \"DEFAULT PALETTE: PRIMARIES, SECONDARIES AND GREYS\"\nprevious\n")
# A menu file of the check's own: the run writes its walk back into it.
configure_file(${SYSDIR}/TARVO.MEN ${WORK}/check/TARVO.MEN COPYONLY)
set(ENV{TARVO_SYSDIR} ${SYSDIR})
execute_process(COMMAND ${BATCH} --transcript transcript.txt check.script
  WORKING_DIRECTORY ${WORK}/check RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/check/transcript.txt transcript)
if(NOT rc EQUAL 0 OR transcript MATCHES "MESSAGE")
  foreach(f ${made})
    file(REMOVE ${SYSDIR}/${f})
  endforeach()
  message(FATAL_ERROR "The program does not start on the graphics system files (status ${rc}):\n${transcript}")
endif()
if(NOT EXISTS ${WORK}/check/DEFAULT.PAL)
  message(FATAL_ERROR "The default palette was not made:\n${transcript}")
endif()
file(COPY ${WORK}/check/DEFAULT.PAL DESTINATION ${SYSDIR})
