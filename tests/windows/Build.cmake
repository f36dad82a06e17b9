# Configures and builds the Windows units in WORK: cmake -DSOURCE_DIR=... -DWORK=...
# -DQT_CORE_INCLUDES=a|b -P Build.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/windows -B ${WORK}
    -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/tests/windows/mingw-w64.cmake
    -DFOLVANE_SOURCE_DIR=${SOURCE_DIR} -DQT_CORE_INCLUDES=${QT_CORE_INCLUDES}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring for Windows failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building for Windows failed: ${result}")
endif()
