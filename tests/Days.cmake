# The days as the game reads them: DAYS counts the `tasks` of the game controller's template, and FIRST_REPEATED_DAY
# is the first of those that come round again once all have been played. Adding a day configures anew.
set(dayList ${PROJECT_SOURCE_DIR}/content/templates/game-controller.yaml)
set(gameController ${PROJECT_SOURCE_DIR}/src/game/days/GameController.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dayList} ${gameController})

file(STRINGS ${dayList} lines)
set(DAYS 0)
set(inList FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^ *tasks:")
        set(inList TRUE)
    elseif(inList AND line MATCHES "^ *- ")
        math(EXPR DAYS "${DAYS} + 1")
    elseif(inList AND NOT line MATCHES "^ *(#.*)?$")
        set(inList FALSE)
    endif()
endforeach()

file(STRINGS ${gameController} repeated REGEX "kFirstRepeatedTemplate = [0-9]+")
string(REGEX REPLACE ".*= ([0-9]+).*" "\\1" firstRepeatedTemplate "${repeated}")
math(EXPR FIRST_REPEATED_DAY "${firstRepeatedTemplate} + 1")

if(DAYS LESS_EQUAL firstRepeatedTemplate)
    message(FATAL_ERROR "${dayList} lists ${DAYS} days, and the game needs more than ${firstRepeatedTemplate}")
endif()
