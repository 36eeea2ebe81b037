# A release configure stops on support addresses that reach no one, and names the setting
# (cmake -DSOURCE=<project> -DWORK=<scratch folder> -P tests/cmake/ReleaseConfigureTest.cmake).
# setting arguments | the setting the refusal must name
set(cases
  "|WORDGAME_SUPPORT_MAIL"
  "-DWORDGAME_SUPPORT_MAIL=help@quillery.games|WORDGAME_CASH_SUPPORT_MAIL"
  "-DWORDGAME_SUPPORT_MAIL=help@quillery.test,-DWORDGAME_CASH_SUPPORT_MAIL=cash@quillery.games|WORDGAME_SUPPORT_MAIL")
set(n 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} arguments)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 setting)
  string(REPLACE "," ";" arguments "${arguments}")
  math(EXPR n "${n} + 1")
  file(REMOVE_RECURSE "${WORK}/${n}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/${n}" -DWORDGAME_RELEASE=ON ${arguments}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "a release configure with '${arguments}' went through")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}") # CMake wraps its messages
  if(NOT output MATCHES "A release build needs a real ${setting} ")
    message(FATAL_ERROR "a release configure with '${arguments}' failed, but not for ${setting}:\n${output}")
  endif()
  file(REMOVE_RECURSE "${WORK}/${n}")
endforeach()
