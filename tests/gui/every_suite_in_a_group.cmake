# Fails when a suite of the toolkit tests' sources is in none of the groups'
# filters, so that no test of the program is left out of every CTest entry.
#   cmake "-DGROUPS=name|Suite.*:Other.*|limit;..." -DSOURCES=a.cpp;b.cpp -P every_suite_in_a_group.cmake
set(filters "")
foreach(group IN LISTS GROUPS)
  string(REPLACE "|" ";" fields "${group}")
  list(GET fields 1 filter)
  string(APPEND filters ":${filter}")
endforeach()
foreach(source IN LISTS SOURCES)
  file(STRINGS ${source} lines REGEX "^TEST(_F)?\\(")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^TEST(_F)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
    string(FIND "${filters}:" ":${suite}.*:" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${source}: the suite ${suite} runs in no test_gui_wx entry")
    endif()
  endforeach()
endforeach()
