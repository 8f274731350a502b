# How hard the days are: `ctest -L difficulty`. Low frame rates keep these cheap.

function(add_difficulty name)
    add_playtest(${name} ${ARGN})
    set_tests_properties(playtest.${name} PROPERTIES LABELS difficulty)
endfunction()

# Passes when at least `losses` days are lost, and none ends in any other way than won or lost.
function(add_losing name losses)
    add_difficulty(${name} ${ARGN})
    string(REPEAT "\"result\":\"lost\".*" ${losses} enoughLost)
    set_tests_properties(playtest.${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "${enoughLost}"
        FAIL_REGULAR_EXPRESSION "\"result\":\"stuck\"")
endfunction()

add_difficulty(practised_wins_1-4 day 1-4 --dawdle 2 --seed 4 --fps 120 --size 2400x1080)
foreach(days 5-24 25-36 37-44 45-${DAYS})
    add_difficulty(practised_wins_${days} day ${days} --dawdle 2 --seed 4 --fps 30 --size 1024x768)
endforeach()

# The two seeds draw the two orders of the first days.
foreach(seed 1 2)
    add_difficulty(newcomer_wins_first_days_${seed} campaign --days 4 --dawdle 6 --seed ${seed} --fps 30)
endforeach()
add_losing(newcomer_loses_last_days 5 day ${FIRST_REPEATED_DAY}-${DAYS} --dawdle 6 --fps 20)

add_difficulty(idle_loses day 1-${DAYS} --idle --fps 10)
set_tests_properties(playtest.idle_loses PROPERTIES
    PASS_REGULAR_EXPRESSION "\"day\":${DAYS}"
    FAIL_REGULAR_EXPRESSION "\"result\":\"(won|stuck)\"")
