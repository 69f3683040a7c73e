# Writes a module-definition file naming every function an import library
# imports from its DLL. Run with -DNM, -DIMPORT_LIBRARY, -DDLL, -DDEFINITIONS.
execute_process(COMMAND ${NM} -g ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
list(REMOVE_DUPLICATES imports)
list(TRANSFORM imports REPLACE "^__imp_" "")
list(JOIN imports "\n" exports)
file(WRITE ${DEFINITIONS} "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
