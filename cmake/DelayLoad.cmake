# Links a target against system DLLs that load at the first call into them
# instead of at process start: Wine takes tens of milliseconds for each, and
# the clock should be on the screen before it needs them; and a DLL loaded
# after wWinMain has limited the search comes from the system folder only.
# orlimo_delay_load(orlimo <dll name>...), e.g. orlimo_delay_load(orlimo ole32);
# each DLL's library is made and linked on its first mention.
function(orlimo_delay_load target)
  foreach(dll IN LISTS ARGN)
    set(folder ${CMAKE_BINARY_DIR}/delay_load)
    set(library ${folder}/lib${dll}_delay.a)
    file(MAKE_DIRECTORY ${folder})
    if(NOT TARGET delay_load_${dll})
      find_library(import_library_${dll} NAMES ${dll} REQUIRED)
      set(definitions ${folder}/${dll}.def)
      add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DIMPORT_LIBRARY=${import_library_${dll}}
                -DDLL=${dll}.dll -DDEFINITIONS=${definitions}
                -P ${PROJECT_SOURCE_DIR}/cmake/WriteImportDefinitions.cmake
        # Run in the library's folder: dlltool names the library's symbols
        # after the path it is given, and the build's path must leave no
        # trace in the program.
        COMMAND ${CMAKE_DLLTOOL} --input-def ${dll}.def --dllname ${dll}.dll --output-delaylib lib${dll}_delay.a
        WORKING_DIRECTORY ${folder}
        DEPENDS ${PROJECT_SOURCE_DIR}/cmake/WriteImportDefinitions.cmake VERBATIM)
      add_custom_target(delay_load_${dll} DEPENDS ${library})
      # Once only: a library named again would have CMake repeat the link
      # line's tail, the program's resources with it.
      add_dependencies(${target} delay_load_${dll})
      target_link_libraries(${target} PRIVATE ${library})
    endif()
  endforeach()
endfunction()
