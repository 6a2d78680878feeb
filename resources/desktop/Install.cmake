# What `cmake --install` puts where a desktop program's files go: the three
# programs, their desktop entries and icons, the suite's file types, and the
# examples in <prefix>/share/quarnodel/examples, where the programs look for
# them from their own folder.
include(GNUInstallDirs)
set(_desktop ${CMAKE_SOURCE_DIR}/resources/desktop)

install(TARGETS quarno quarnomesh quarnoview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_desktop}/quarno.desktop ${_desktop}/quarnomesh.desktop ${_desktop}/quarnoview.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/quarno.svg ${_desktop}/quarnomesh.svg ${_desktop}/quarnoview.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_desktop}/application-x-quarnodel-problem.svg ${_desktop}/application-x-quarnodel-results.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
# The results mesh shows the results' icon.
install(FILES ${_desktop}/application-x-quarnodel-results.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
  RENAME application-x-quarnodel-mesh.svg)
install(FILES ${_desktop}/quarnodel.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quarnodel/examples
  FILES_MATCHING PATTERN "*.gen")

# The desktop's caches of file types and of the programs that open them, when
# installing in place (a staged install, with DESTDIR, leaves them to the
# package's own scripts). Each is run from its argument vector.
install(CODE [[
  if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
    find_program(_qd_update_mime update-mime-database)
    find_program(_qd_update_desktop update-desktop-database)
    if(_qd_update_mime)
      execute_process(COMMAND ${_qd_update_mime} "${CMAKE_INSTALL_PREFIX}/share/mime"
                      RESULT_VARIABLE _qd_rc OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(_qd_update_desktop)
      execute_process(COMMAND ${_qd_update_desktop} "${CMAKE_INSTALL_PREFIX}/share/applications"
                      RESULT_VARIABLE _qd_rc OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])
