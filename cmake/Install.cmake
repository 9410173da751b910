# Installation and the Debian package. Programs go to bin/, the add-ons and
# the platform library to lib/plov/, found through RUNPATHs relative to
# $ORIGIN so that an installed tree works wherever it is put; samples and
# documents go to share/plov/, the manual pages to share/man/, the
# changelog and copyright to share/doc/plov/.
set(PLOV_INSTALL_LIBDIR lib/plov)
set(plov_programs plovhost plovbook plovimp plovimp-compact plovrc)
set(plov_libraries plovui plovrd plovplatform)

foreach(target ${plov_programs})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/../${PLOV_INSTALL_LIBDIR}")
endforeach()
foreach(target ${plov_libraries})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
endforeach()
foreach(target ${plov_programs} ${plov_libraries})
  target_link_options(${target} PRIVATE LINKER:--enable-new-dtags)
endforeach()
# The build tree is laid out as the installed one and links these with
# their installed RUNPATHs. A build RUNPATH edited at install would carry
# empty entries, which the loader reads as the current folder: every
# library would be looked for there first.
set_target_properties(${plov_programs} ${plov_libraries} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)

# The print queue's filter goes where the scheduler looks for filters under
# the prefix (lib/cups/filter: the scheduler's own folder for prefix /usr),
# its description where the scheduler looks for descriptions.
set_target_properties(plovfilter PROPERTIES INSTALL_RPATH "$ORIGIN/../../plov" BUILD_WITH_INSTALL_RPATH ON
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/cups/filter)
target_link_options(plovfilter PRIVATE LINKER:--enable-new-dtags)

install(TARGETS ${plov_programs} RUNTIME DESTINATION bin)
install(TARGETS plovfilter RUNTIME DESTINATION lib/cups/filter)
install(TARGETS plovbackend RUNTIME DESTINATION lib/cups/backend)
install(FILES ${PLOV_PPD} DESTINATION share/ppd/plov)
install(TARGETS ${plov_libraries} LIBRARY DESTINATION ${PLOV_INSTALL_LIBDIR})
# The address-book providers: the import program opens them by name, which
# the platform library's RUNPATH finds here. The build tree keeps them beside
# the programs instead, where only those find them: a test program elsewhere
# stands for a machine without them.
set_target_properties(mapi_provider wab_provider PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
install(TARGETS mapi_provider wab_provider LIBRARY DESTINATION ${PLOV_INSTALL_LIBDIR})
# The print queue module (where the build has it): the host opens it by name.
if(TARGET plovqueue)
  set_target_properties(plovqueue PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  target_link_options(plovqueue PRIVATE LINKER:--enable-new-dtags)
  install(TARGETS plovqueue LIBRARY DESTINATION ${PLOV_INSTALL_LIBDIR})
endif()
# The session agent's module, where the build has it, and the agent started
# with every desktop session.
if(TARGET plovagent)
  set_target_properties(plovagent PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  target_link_options(plovagent PRIVATE LINKER:--enable-new-dtags)
  install(TARGETS plovagent LIBRARY DESTINATION ${PLOV_INSTALL_LIBDIR})
  # /etc/xdg/autostart for the prefix /usr (the package), else under the prefix
  # (file(INSTALL) puts DESTDIR in front of it itself).
  install(CODE "
    set(autostart \"\${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart\")
    if(\"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
      set(autostart /etc/xdg/autostart)
    endif()
    file(INSTALL \"${PROJECT_SOURCE_DIR}/host/agent/plov-agent.desktop\" DESTINATION \"\${autostart}\")")
endif()
# The UI add-on starts the import program from its own folder.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${PLOV_INSTALL_LIBDIR})
file(CREATE_LINK ../../bin/plovimp ${CMAKE_BINARY_DIR}/${PLOV_INSTALL_LIBDIR}/plovimp SYMBOLIC)
install(CODE "file(CREATE_LINK ../../bin/plovimp \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PLOV_INSTALL_LIBDIR}/plovimp\" SYMBOLIC)")
# The person at the screen, where it is built: loaded by the platform
# library from its own folder. The help pages are data, under share/.
if(TARGET plovscreen)
  set_target_properties(plovscreen PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS plovscreen LIBRARY DESTINATION ${PLOV_INSTALL_LIBDIR})
endif()
install(DIRECTORY help/plovhelp DESTINATION share/plov)
install(DIRECTORY samples/ DESTINATION share/plov/samples USE_SOURCE_PERMISSIONS)
install(DIRECTORY docs/ DESTINATION share/plov/doc)

# The manual pages, the changelog and the copyright as Debian keeps them:
# the pages and the changelog compressed (gzip -9n, so that a build gives the
# same bytes again), under share/man/ and share/doc/plov/.
file(GLOB_RECURSE plov_man_pages RELATIVE ${PROJECT_SOURCE_DIR}/man ${PROJECT_SOURCE_DIR}/man/man*/*.[15])
set(plov_compressed)
foreach(page ${plov_man_pages} changelog)
  if(page STREQUAL changelog)
    set(source ${PROJECT_SOURCE_DIR}/packaging/changelog)
    set(target ${CMAKE_BINARY_DIR}/share/doc/plov/changelog.gz)
  else()
    set(source ${PROJECT_SOURCE_DIR}/man/${page})
    set(target ${CMAKE_BINARY_DIR}/share/man/${page}.gz)
  endif()
  get_filename_component(folder ${target} DIRECTORY)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${source} ${target}
    DEPENDS ${source} VERBATIM)
  list(APPEND plov_compressed ${target})
endforeach()
add_custom_target(plov_compressed_docs ALL DEPENDS ${plov_compressed})
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/man/ DESTINATION share/man FILES_MATCHING PATTERN "*.gz")
install(FILES ${CMAKE_BINARY_DIR}/share/doc/plov/changelog.gz packaging/copyright DESTINATION share/doc/plov)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plov)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "PLOV-utvecklarna <plov@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "fax och säker utskrift genom en PCL XL-skrivardrivrutins tillägg
Tilläggen till skrivardrivrutinen för en kontors multifunktionsenhet: fax med
mottagare ur faxböcker, kortnummer och importer, säker utskrift och
provutskrift med kod, och en kontostämpel på varje jobb. Med värden plovhost,
som skriver ut och faxar genom tilläggen från kommandoraden, importprogrammet
plovimp, faxboksverktyget plovbook, skärmbiblioteket för dialogrutorna (Qt 6)
och utskriftskön: CUPS-filtret plovfilter med sin skrivarbeskrivning, och
plovhost queue add som lägger till kön i ett kommando.")
set(CPACK_STRIP_FILES ON)
# The dependencies come from the libraries the programs and modules link
# (the scheduler's client, Qt 6 for the screen library); the package's own
# libraries lie in lib/plov/. Ghostscript is run, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/${PLOV_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ghostscript")
# The agent's autostart entry lies under /etc: the administrator's to change.
if(TARGET plovagent)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/conffiles)
endif()
include(CPack)
