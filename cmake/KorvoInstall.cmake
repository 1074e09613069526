# Installing the kit: the libraries with their headers, the programs, and the CMake package that
# find_package(Korvo) reads. The package holds Korvo::platform and Korvo::korvo; Korvo::qt, the
# only part that needs Qt, comes with the component qt (find_package(Korvo COMPONENTS qt)), so a
# program without Qt can use the rest.
include(CMakePackageConfigHelpers)

set(KORVO_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Korvo)
set(KORVO_HEADER_DIR ${CMAKE_INSTALL_INCLUDEDIR}/korvo)

set_target_properties(korvo_platform PROPERTIES EXPORT_NAME platform)
install(TARGETS korvo_platform korvo EXPORT KorvoTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT KorvoTargets NAMESPACE Korvo:: DESTINATION ${KORVO_PACKAGE_DIR})
# The staged headers (cmake/StageHeaders.cmake): included as <korvo/kit/KorvoCtrls.h>. The Qt
# backend's headers go with its component.
install(DIRECTORY ${KORVO_STAGED_HEADERS}/korvo/ DESTINATION ${KORVO_HEADER_DIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "qt" EXCLUDE)

if(TARGET korvo_qt)
  set_target_properties(korvo_qt PROPERTIES EXPORT_NAME qt)
  install(TARGETS korvo_qt EXPORT KorvoQtTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT KorvoQtTargets NAMESPACE Korvo:: DESTINATION ${KORVO_PACKAGE_DIR})
  install(DIRECTORY ${KORVO_STAGED_HEADERS}/korvo/platform/qt/ DESTINATION ${KORVO_HEADER_DIR}/platform/qt
          FILES_MATCHING PATTERN "*.h")
endif()

foreach(Program korvo-publish korvo-reference korvo-designer korvo-demo)
  if(TARGET ${Program})
    install(TARGETS ${Program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(KORVO_PROGRAMS)
  # The browser driver of --verify, with the library scripts/setup installed from its lock file;
  # the programs find it relative to their bin folder (publish/BrowserRun.cpp).
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/browser/node_modules/puppeteer-core)
    message(WARNING "tools/browser/node_modules is missing (scripts/setup installs it): the "
                    "installed korvo-publish --verify will say so")
  endif()
  set(KorvoDriverSource ${PROJECT_SOURCE_DIR}/tools/browser)
  set(KorvoDriverDir ${CMAKE_INSTALL_DATADIR}/korvo/browser)
  install(FILES ${KorvoDriverSource}/render-page.mjs ${KorvoDriverSource}/package.json
          ${KorvoDriverSource}/package-lock.json DESTINATION ${KorvoDriverDir})
  # Of the library, only the modules that the driver loads: puppeteer-core's ES module build and
  # what it imports (chromium-bidi's CommonJS build among them). The rest of the locked tree
  # serves puppeteer's browser downloads, which the driver never makes, and the type
  # declarations and source maps serve editors. A module that a new lock file adds to what the
  # driver loads shows in scripts/check-package, which runs the installed driver in both browsers.
  # Each entry: a module, and the folder of it that Node loads when not the whole module.
  set(KorvoDriverModules
      "puppeteer-core lib/esm" "@puppeteer/browsers lib/esm" "chromium-bidi lib/cjs"
      agent-base debug lru-cache mitt ms progress proxy-agent proxy-from-env semver ws)
  foreach(Entry ${KorvoDriverModules})
    separate_arguments(Entry)
    list(GET Entry 0 Module)
    set(From ${KorvoDriverSource}/node_modules/${Module})
    set(To ${KorvoDriverDir}/node_modules/${Module})
    list(LENGTH Entry Parts)
    if(Parts EQUAL 2)
      list(GET Entry 1 Loaded)
      install(FILES ${From}/package.json ${From}/LICENSE DESTINATION ${To} OPTIONAL)
      set(From ${From}/${Loaded})
      set(To ${To}/${Loaded})
    endif()
    # Optional: without the library (warned of above) the rest still installs. Nor the modules'
    # command-line programs and their editors' settings.
    install(DIRECTORY ${From}/ DESTINATION ${To} OPTIONAL
            PATTERN "*.ts" EXCLUDE PATTERN "*.map" EXCLUDE PATTERN ".eslintrc*" EXCLUDE
            PATTERN "*-cli.js" EXCLUDE PATTERN "bin" EXCLUDE)
  endforeach()
  # The man pages, compressed as man reads them and Debian ships them (-n: no name or time in
  # the file, so the same page gives the same bytes).
  set(KorvoManPages)
  foreach(Page korvo-publish.1 korvo-designer.1)
    set(Compressed ${PROJECT_BINARY_DIR}/man/${Page}.gz)
    add_custom_command(OUTPUT ${Compressed}
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/man/${Page}
                               ${PROJECT_BINARY_DIR}/man/${Page}
                       COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/man/${Page}
                       DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${Page} VERBATIM)
    list(APPEND KorvoManPages ${Compressed})
  endforeach()
  add_custom_target(korvo_man_pages ALL DEPENDS ${KorvoManPages})
  install(FILES ${KorvoManPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide.md
        ${PROJECT_SOURCE_DIR}/docs/reference.md ${PROJECT_SOURCE_DIR}/docs/form-files.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/example DESTINATION ${CMAKE_INSTALL_DOCDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorvoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/KorvoConfig.cmake
                              INSTALL_DESTINATION ${KORVO_PACKAGE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KorvoConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KorvoConfig.cmake ${PROJECT_BINARY_DIR}/KorvoConfigVersion.cmake
        DESTINATION ${KORVO_PACKAGE_DIR})
