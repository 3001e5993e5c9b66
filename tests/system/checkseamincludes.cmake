# Fails when a file of the seams library includes a header of the program's
# that is not itself one of the seams. SOURCES names a file that lists the
# library's sources, one a line, relative ones relative to SEAMS_DIR.
file(STRINGS ${SOURCES} listed)
set(seams "")
foreach(source IN LISTS listed)
  get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${SEAMS_DIR})
  # Only the program's own files; the build adds rules of its own.
  if(NOT absolute MATCHES "\\.(h|cpp)$" OR NOT absolute MATCHES "^${PROJECT_DIR}/"
     OR absolute MATCHES "^${BINARY_DIR}/")
    continue()
  endif()
  file(RELATIVE_PATH relative ${PROJECT_DIR} ${absolute})
  list(APPEND seams ${relative})
endforeach()

set(failures 0)
foreach(seam IN LISTS seams)
  file(STRINGS ${PROJECT_DIR}/${seam} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(folder ${seam} DIRECTORY)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    # A quoted include is looked for beside the file first, then from the top.
    if(EXISTS ${PROJECT_DIR}/${folder}/${header})
      set(header ${folder}/${header})
    endif()
    list(FIND seams ${header} found)
    if(found EQUAL -1)
      message(SEND_ERROR "${seam} includes ${header}, which is not a seam")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH seams count)
if(failures EQUAL 0)
  message(STATUS "${count} seam files include seams only")
endif()
