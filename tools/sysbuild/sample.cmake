# Makes shipped sample files with the program itself: the texts are put in a
# scratch directory under the names the script gives them, tarvo-batch runs
# the script through the shipped menus, and the files it makes are copied
# into the system directory. Any message shown on the way fails the build.
#   cmake -DBATCH=... -DSYSDIR=... -DWORK=... -DSCRIPT=<script file>
#         -DINPUTS=<text>=<NAME.DAT>,... -DOUTPUTS=<NAME.GEO>,... -P sample.cmake
include(${CMAKE_CURRENT_LIST_DIR}/runbatch.cmake)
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
tarvo_batch_into_sysdir(sample.script ${WORK} ${SYSDIR} "${OUTPUTS}" "" "Sample ${OUTPUTS}")
