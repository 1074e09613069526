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
foreach(Folder platform html layout kit)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${Folder}/ DESTINATION ${KORVO_HEADER_DIR}/${Folder}
          FILES_MATCHING PATTERN "*.h" PATTERN "qt" EXCLUDE)
endforeach()

if(TARGET korvo_qt)
  set_target_properties(korvo_qt PROPERTIES EXPORT_NAME qt)
  install(TARGETS korvo_qt EXPORT KorvoQtTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT KorvoQtTargets NAMESPACE Korvo:: DESTINATION ${KORVO_PACKAGE_DIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/qt/ DESTINATION ${KORVO_HEADER_DIR}/platform/qt
          FILES_MATCHING PATTERN "*.h")
endif()

install(TARGETS korvo-publish korvo-reference RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korvo-demo)
  install(TARGETS korvo-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorvoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/KorvoConfig.cmake
                              INSTALL_DESTINATION ${KORVO_PACKAGE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KorvoConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KorvoConfig.cmake ${PROJECT_BINARY_DIR}/KorvoConfigVersion.cmake
        DESTINATION ${KORVO_PACKAGE_DIR})
