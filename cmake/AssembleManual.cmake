# Writes one manual page from its template and the list of keys, and its
# gzip -9n copy for installing (best compression, no name or time stamp).
#
#   cmake -DTOOL=novelion-manual-keys -DLANGUAGE=ja|en -DTEMPLATE=page.6.in
#         -DOUTPUT=novelion.6 -DVERSION=1.0.0 -DDATE=YYYY-MM-DD -DGZIP=gzip
#         -P AssembleManual.cmake
#
# The template holds @VERSION@, @DATE@ and a line @KEYS@ where the list goes.

# EMULATOR: how a cross build runs the tool, empty in a native one.
execute_process(COMMAND ${EMULATOR} ${TOOL} ${LANGUAGE} OUTPUT_VARIABLE keys COMMAND_ERROR_IS_FATAL ANY)
file(READ ${TEMPLATE} page)
foreach(placeholder IN ITEMS VERSION DATE)
  string(REPLACE "@${placeholder}@" "${${placeholder}}" page "${page}")
endforeach()
string(FIND "${page}" "\n@KEYS@\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no line @KEYS@ for the list of keys")
endif()
string(REPLACE "\n@KEYS@\n" "\n${keys}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
execute_process(COMMAND ${GZIP} -9n -c ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz COMMAND_ERROR_IS_FATAL ANY)
