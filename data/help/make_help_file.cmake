# Writes a help file of the program folder from its parts, with CR LF line
# ends as the program folder's text files have them.
#   cmake -DOUT=<file> -DPARTS=<part>,<part>,... [-DSECTIONS=ON] -P make_help_file.cmake
# With SECTIONS, the parts are cut into their sections (each begins with a
# marker line "@I" and four digits), which are written in the order of their
# numbers, whatever part holds them, each ending with an empty line, followed
# by the end marker "@END": so the sections both editions share are written
# once. A number twice is an error. Each section's title, the text after the
# number on its marker line, is written in capitals as its first paragraph.
# Without SECTIONS, the parts are written one after the other as they are.

# Characters that CMake's lists treat specially stand in for themselves
# while the text is handled as a list.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)

function(read_part part result)
  file(READ "${part}" body)
  string(REPLACE ";" "${semicolon}" body "${body}")
  string(REPLACE "[" "${open_bracket}" body "${body}")
  string(REPLACE "]" "${close_bracket}" body "${body}")
  set(${result} "${body}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" parts "${PARTS}")
set(text "")
if(SECTIONS)
  set(numbers "")
  foreach(part IN LISTS parts)
    read_part("${part}" body)
    string(REGEX MATCHALL "@I[0-9][0-9][0-9][0-9][^@]*" sections "${body}")
    foreach(section IN LISTS sections)
      string(SUBSTRING "${section}" 2 4 number)
      if(DEFINED section_${number})
        message(FATAL_ERROR "help section ${number} is given twice (${part})")
      endif()
      # A section ends with an empty line, which ends its last paragraph:
      # a topic that runs over several sections keeps them apart.
      string(REGEX REPLACE "[\r\n]+$" "" section "${section}")
      # The title on the marker line, which the viewers never show, opens
      # the section as a heading of its own: a topic made of several items
      # names each of them.
      string(REGEX MATCH "^@I[0-9][0-9][0-9][0-9][^\r\n]*" marker "${section}")
      string(SUBSTRING "${marker}" 6 -1 title)
      string(STRIP "${title}" title)
      if(NOT title STREQUAL "")
        string(TOUPPER "${title}" title)
        string(LENGTH "${marker}" marker_length)
        string(SUBSTRING "${section}" ${marker_length} -1 section_text)
        string(REGEX REPLACE "^\r?\n" "" section_text "${section_text}")
        set(section "${marker}\n${title}\n\n${section_text}")
      endif()
      set(section_${number} "${section}\n\n")
      list(APPEND numbers ${number})
    endforeach()
  endforeach()
  list(SORT numbers)
  foreach(number IN LISTS numbers)
    string(APPEND text "${section_${number}}")
  endforeach()
  string(APPEND text "@END\n")
else()
  foreach(part IN LISTS parts)
    read_part("${part}" body)
    string(APPEND text "${body}")
  endforeach()
endif()

string(REPLACE "${semicolon}" ";" text "${text}")
string(REPLACE "${open_bracket}" "[" text "${text}")
string(REPLACE "${close_bracket}" "]" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}.tmp" "${text}")
file(RENAME "${OUT}.tmp" "${OUT}")
