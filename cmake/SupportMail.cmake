# The support mail addresses a player writes to. A release build refuses an address that
# cannot reach anyone: not one plain address, or under a name reserved for examples and
# tests (RFC 2606 and 6761: .example, .test, .invalid, .localhost, example.com/.net/.org).

# Sets `out` to why `address` cannot be a player's support address, or to "" when it can.
function(wordgame_mail_address_problem address out)
  string(STRIP "${address}" address)
  if(address STREQUAL "")
    set(${out} "no address is given" PARENT_SCOPE)
    return()
  endif()
  if(NOT address MATCHES "^[^@ \t\r\n,;:<>?&=#%\"']+@([A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+\\.?)$")
    set(${out} "\"${address}\" is not one plain mail address" PARENT_SCOPE)
    return()
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" domain)
  string(REGEX REPLACE "\\.$" "" domain "${domain}")
  foreach(reserved IN ITEMS example test invalid localhost example.com example.net example.org)
    string(REPLACE "." "\\." pattern "${reserved}")
    if(domain STREQUAL reserved OR domain MATCHES "\\.${pattern}$")
      set(${out} "\"${address}\" is under a domain reserved for examples and tests" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Stops the configure of a release build whose support addresses cannot reach anyone.
function(wordgame_check_support_mail)
  foreach(var IN ITEMS WORDGAME_SUPPORT_MAIL WORDGAME_CASH_SUPPORT_MAIL)
    wordgame_mail_address_problem("${${var}}" problem)
    if(problem)
      message(FATAL_ERROR "A release build needs a real ${var} (-D${var}=...): ${problem}.")
    endif()
  endforeach()
endfunction()
