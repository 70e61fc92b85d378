# The control-id tables of docs/scripts.md: written by rc --control-ids from
# the resource scripts, between two marker lines of the document.
#   cmake -DRC=... -DDOC=... -DMODE=check|update -DSCRIPTS="TITLE=PATH|..." -P ControlIdsDoc.cmake
# check fails when the document's tables differ from the scripts'; update
# rewrites them.
set(begin_marker "<!-- control ids: written by tools/rc from the resource scripts (ninja scripts-doc-update) -->")
set(end_marker "<!-- end of control ids -->")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
execute_process(COMMAND ${RC} --control-ids ${scripts} OUTPUT_VARIABLE tables RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "rc --control-ids failed")
endif()
file(READ ${DOC} document)
string(FIND "${document}" "${begin_marker}\n" begin)
string(FIND "${document}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${DOC} lacks the control-id markers:\n${begin_marker}\n${end_marker}")
endif()
string(LENGTH "${begin_marker}\n" marker_length)
math(EXPR start "${begin} + ${marker_length}")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${document}" ${start} ${length} current)
if(MODE STREQUAL "update")
  string(SUBSTRING "${document}" 0 ${start} head)
  string(SUBSTRING "${document}" ${end} -1 tail)
  file(WRITE ${DOC} "${head}${tables}${tail}")
elseif(NOT current STREQUAL tables)
  message(FATAL_ERROR "The control ids in ${DOC} are stale: a template changed. Run `ninja scripts-doc-update` and commit docs/scripts.md.")
endif()
