# A misspelt language is refused with the known ones named, rather than played in English.

execute_process(COMMAND ${PLAYTEST} --language Klingon day 1
    RESULT_VARIABLE result OUTPUT_VARIABLE lines ERROR_VARIABLE complaint)

if(result EQUAL 0 OR NOT lines STREQUAL "" OR NOT complaint MATCHES "Klingon.*English")
    message(FATAL_ERROR "It ended with ${result}, reported '${lines}' and said '${complaint}'.")
endif()
