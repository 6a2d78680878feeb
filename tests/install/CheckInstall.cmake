# Installs the build tree into a scratch prefix and checks what a desktop
# needs there. Run with -DBUILD=<build tree> -DSOURCE=<source tree>
# -DPREFIX=<scratch folder>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(missing "")
foreach(program quarno quarnomesh quarnoview)
  if(NOT EXISTS "${PREFIX}/bin/${program}" OR IS_DIRECTORY "${PREFIX}/bin/${program}")
    list(APPEND missing "bin/${program}")
  endif()
  foreach(f share/applications/${program}.desktop share/icons/hicolor/scalable/apps/${program}.svg)
    if(NOT EXISTS "${PREFIX}/${f}")
      list(APPEND missing "${f}")
    endif()
  endforeach()
endforeach()
foreach(f share/mime/packages/quarnodel.xml
          share/icons/hicolor/scalable/mimetypes/application-x-quarnodel-problem.svg
          share/icons/hicolor/scalable/mimetypes/application-x-quarnodel-mesh.svg
          share/icons/hicolor/scalable/mimetypes/application-x-quarnodel-results.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    list(APPEND missing "${f}")
  endif()
endforeach()

# Every example, where the programs look for it.
file(GLOB examples RELATIVE "${SOURCE}/examples" "${SOURCE}/examples/*.gen")
list(LENGTH examples count)
if(count EQUAL 0)
  message(FATAL_ERROR "no examples in ${SOURCE}/examples")
endif()
foreach(e ${examples})
  if(NOT EXISTS "${PREFIX}/share/quarnodel/examples/${e}")
    list(APPEND missing "share/quarnodel/examples/${e}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# The desktop entries as the desktop reads them.
find_program(VALIDATE desktop-file-validate REQUIRED)
file(GLOB entries "${PREFIX}/share/applications/*.desktop")
foreach(entry ${entries})
  execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}:\n${out}${err}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/quarno.desktop" quarno)
if(NOT quarno MATCHES "\nMimeType=application/x-quarnodel-problem;")
  message(FATAL_ERROR "quarno.desktop does not open problem files")
endif()

# The file types, compiled by the desktop's own tool: a problem file of the
# examples is known as a problem by its name and by its content.
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  foreach(type x-quarnodel-problem x-quarnodel-mesh x-quarnodel-results)
    if(NOT EXISTS "${PREFIX}/share/mime/application/${type}.xml")
      message(FATAL_ERROR "the MIME database in ${PREFIX}/share/mime has no application/${type}")
    endif()
  endforeach()
  file(READ "${PREFIX}/share/mime/globs2" globs)
  if(NOT globs MATCHES "60:application/x-quarnodel-problem:\\*\\.gen")
    message(FATAL_ERROR "*.gen is not a problem file:\n${globs}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
