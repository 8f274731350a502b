# The same seed and touches give the same game, with or without a screen; another seed gives another.

function(hash_of_campaign out)
    execute_process(COMMAND ${PLAYTEST} campaign --days 2 --size 640x360 ${ARGN}
        OUTPUT_VARIABLE lines COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\"stateHash\":\"[0-9a-f]+\"" hash "${lines}")
    set(${out} "${hash}" PARENT_SCOPE)
endfunction()

hash_of_campaign(plain --seed 1)
hash_of_campaign(drawn --seed 1 --shots ${SHOTS})
hash_of_campaign(other --seed 2)
file(REMOVE_RECURSE ${SHOTS})

if(NOT plain STREQUAL drawn OR plain STREQUAL other)
    message(FATAL_ERROR "Seed 1 gave ${plain}, and with pictures ${drawn}; the other seed gave ${other}.")
endif()
