# cmake -DLIBRARY=<shared library> -DREADELF=<readelf> -DOUTPUT=<json> -P ShellBuildId.cmake
# Writes the video plug-in's metadata: the GNU build id of the shell library
# the plug-in is linked with.
execute_process(COMMAND ${READELF} -n ${LIBRARY}
  OUTPUT_VARIABLE notes RESULT_VARIABLE result)
string(REGEX MATCH "Build ID: ([0-9a-fA-F]+)" found "${notes}")
if(NOT result EQUAL 0 OR NOT found)
  message(FATAL_ERROR "No build id in ${LIBRARY}: link it with --build-id")
endif()
string(TOLOWER "${CMAKE_MATCH_1}" id)
file(WRITE ${OUTPUT} "{ \"shellBuildId\": \"${id}\" }\n")
