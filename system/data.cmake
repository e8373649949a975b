# The tutorial pages: "TARVO" with the page number in two positions (a
# blank before a one-digit number) and ".TUT".
set(TARVO_DATA_FILES)
foreach(page 1 2)
  string(LENGTH "${page}" len)
  if(len EQUAL 1)
    set(num " ${page}")
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/tutorial/page0${page}.txt)
  else()
    set(num "${page}")
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/tutorial/page${page}.txt)
  endif()
  set(out "${TARVO_SYSDIR_BUILD}/TARVO${num}.TUT")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src}
    COMMENT "Tutorial page ${page}"
    VERBATIM)
  list(APPEND TARVO_DATA_FILES ${out})
endforeach()
add_custom_target(tarvo_tutorial ALL DEPENDS ${TARVO_DATA_FILES})
