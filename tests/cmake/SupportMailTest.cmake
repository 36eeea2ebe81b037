# The release build's check of the support addresses, address by address
# (cmake -P tests/cmake/SupportMailTest.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/SupportMail.cmake")

# address | expected: "ok", or a part of the reason it is refused
set(cases
  "help@quillery.games|ok"
  "first.last+tag@mail.quillery.co.uk|ok"
  "help@quillery.games.|ok"
  "Help@Example.Org.uk|ok"
  "support@quillery.example|reserved"
  "support@QUILLERY.EXAMPLE|reserved"
  "support@quillery.example.|reserved"
  "a@b.test|reserved"
  "a@b.invalid|reserved"
  "a@mail.localhost|reserved"
  "a@localhost|not one plain"
  "a@example.com|reserved"
  "a@mail.example.net|reserved"
  "a@Example.Org|reserved"
  "a@myexample.com|ok"
  "a@example.community|ok"
  "|no address"
  "support|not one plain"
  "support@|not one plain"
  "@quillery.games|not one plain"
  "a@b@quillery.games|not one plain"
  "a@quillery.games?cc=b@quillery.games|not one plain"
  "a@quillery.games,b@quillery.games|not one plain"
  "a b@quillery.games|not one plain")
set(failures 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} address)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  wordgame_mail_address_problem("${address}" problem)
  if(expected STREQUAL "ok")
    if(problem)
      message(SEND_ERROR "\"${address}\" should pass, but: ${problem}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${problem}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "\"${address}\" should be refused (${expected}), but the check says \"${problem}\"")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} address cases failed")
endif()
