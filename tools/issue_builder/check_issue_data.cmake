# Rebuilds the issue data files from their sources into OUT_DIR and checks
# that the shipped ones in SOURCE_DIR/data are byte for byte the same.
execute_process(COMMAND ${BUILDER} ${SOURCE_DIR}/data/src ${OUT_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "issue_builder failed")
endif()
foreach(name TARV1.DAT TARV2.DAT)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/${name} ${SOURCE_DIR}/data/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/${name} differs from what its sources build; run issue_builder data/src data")
  endif()
endforeach()
