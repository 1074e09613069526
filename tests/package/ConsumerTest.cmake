# Builds a project that uses the kit the way another project would, runs its program on the
# example form of the guide and compares the page with the expected one, then on a form with
# auto-sized images and compares the page with korvo-publish's.
#
#   cmake -DMODE=installed|subdirectory -DKORVO_SOURCE_DIR=... -DKORVO_BINARY_DIR=...
#         -DKORVO_PUBLISH=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         [-DBUILD_TYPE=...] [-DCOMPILER_LAUNCHER=...] -P ConsumerTest.cmake
#
# installed     installs the kit built in KORVO_BINARY_DIR into a prefix under WORK_DIR, builds
#               docs/example with find_package(Korvo), and compiles every installed header on
#               its own with -Wall -Wextra -Werror (tests/package/headers)
# subdirectory  builds tests/package/subdirectory, which adds the source tree with
#               add_subdirectory and sets none of the kit's options, with Qt and GoogleTest
#               out of reach: the kit's libraries and the example are all it builds
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Status)
  if(NOT Status EQUAL 0)
    list(JOIN ARGN " " Command)
    message(FATAL_ERROR "failed (${Status}): ${Command}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(Configure -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(COMPILER_LAUNCHER)
  list(APPEND Configure -DCMAKE_CXX_COMPILER_LAUNCHER=${COMPILER_LAUNCHER})
endif()

if(MODE STREQUAL "installed")
  run(${CMAKE_COMMAND} --install ${KORVO_BINARY_DIR} --prefix ${WORK_DIR}/prefix)
  # The installed libraries were built as BUILD_TYPE; a sanitized build brings its run-time
  # along through the package.
  run(${CMAKE_COMMAND} -S ${KORVO_SOURCE_DIR}/docs/example -B ${WORK_DIR}/build ${Configure}
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
  run(${CMAKE_COMMAND} -S ${KORVO_SOURCE_DIR}/tests/package/headers -B ${WORK_DIR}/headers
      ${Configure} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/headers)
elseif(MODE STREQUAL "subdirectory")
  # No build type and no sanitizers: the kit compiles once more here, as quickly as it can.
  # Qt and GoogleTest cannot be found, so a subproject that looked for them would fail here.
  run(${CMAKE_COMMAND} -S ${KORVO_SOURCE_DIR}/tests/package/subdirectory -B ${WORK_DIR}/build
      ${Configure} -DKORVO_SOURCE_DIR=${KORVO_SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  # Everything the consumer's build makes by default.
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
  file(GLOB_RECURSE Programs LIST_DIRECTORIES false ${WORK_DIR}/build/korvo/korvo-*
       ${WORK_DIR}/build/korvo/test_*)
  if(Programs)
    message(FATAL_ERROR "the subproject built programs of its own: ${Programs}")
  endif()
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory, not '${MODE}'")
endif()

run(${WORK_DIR}/build/publish-form ${KORVO_SOURCE_DIR}/docs/example/hello.dfm
    ${WORK_DIR}/hello.html)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/hello.html
                        ${KORVO_SOURCE_DIR}/tests/data/pages/docs-example-hello.html
                RESULT_VARIABLE Differs)
if(Differs)
  message(FATAL_ERROR "${WORK_DIR}/hello.html differs from tests/data/pages/docs-example-hello.html")
endif()

# Auto-sized images take their pictures' size in the consumer's page as in korvo-publish's. The
# pictures are named relative to the form's folder, where both programs run.
set(Forms ${KORVO_SOURCE_DIR}/tests/data/forms)
execute_process(COMMAND ${WORK_DIR}/build/publish-form auto-sized-image.dfm ${WORK_DIR}/consumer.html
                WORKING_DIRECTORY ${Forms} RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "publish-form auto-sized-image.dfm failed (${Status})")
endif()
execute_process(COMMAND ${KORVO_PUBLISH} auto-sized-image.dfm -o ${WORK_DIR}/korvo-publish.html
                WORKING_DIRECTORY ${Forms} RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "korvo-publish auto-sized-image.dfm failed (${Status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/consumer.html
                        ${WORK_DIR}/korvo-publish.html RESULT_VARIABLE Differs)
if(Differs)
  message(FATAL_ERROR "${WORK_DIR}/consumer.html differs from korvo-publish's page "
                      "${WORK_DIR}/korvo-publish.html")
endif()
