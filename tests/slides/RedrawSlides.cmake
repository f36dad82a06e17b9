# Draws the slides a second time into WORK and compares them byte for byte with those the build
# wrote into REFERENCE: the drawing must give the same files on every run, and exactly the slides
# of SLIDES (the list of slides/CMakeLists.txt, its names joined by commas). OPTIONS, a list, are
# the drawing program's options, such as a language, as the build gave them.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GENERATOR} ${OPTIONS} ${WORK} RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "drawing the slides failed: ${result}\n${errors}")
endif()
file(GLOB drawn RELATIVE ${WORK} ${WORK}/*)
list(SORT drawn)
string(REPLACE "," ";" expected "${SLIDES}")
list(TRANSFORM expected APPEND .bmp)
list(SORT expected)
if(NOT drawn STREQUAL expected)
    message(FATAL_ERROR "drawn: ${drawn}; expected: ${expected}")
endif()
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${REFERENCE}/${name}
        RESULT_VARIABLE differs)
    if(differs)
        list(APPEND changed ${name})
    endif()
endforeach()
if(changed)
    message(FATAL_ERROR "drawn differently the second time: ${changed}")
endif()
