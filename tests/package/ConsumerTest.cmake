# Builds a project that uses the kit the way another project would, runs its program on the
# example form of the guide and compares the page with the expected one.
#
#   cmake -DMODE=installed|subdirectory -DKORVO_SOURCE_DIR=... -DKORVO_BINARY_DIR=...
#         -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=... [-DBUILD_TYPE=...]
#         [-DCOMPILER_LAUNCHER=...] -P ConsumerTest.cmake
#
# installed     installs the kit built in KORVO_BINARY_DIR into a prefix under WORK_DIR and
#               builds docs/example with find_package(Korvo)
# subdirectory  builds tests/package/subdirectory, which adds the source tree with
#               add_subdirectory; only what the example needs is built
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
elseif(MODE STREQUAL "subdirectory")
  # No build type and no sanitizers: the kit compiles once more here, as quickly as it can.
  run(${CMAKE_COMMAND} -S ${KORVO_SOURCE_DIR}/tests/package/subdirectory -B ${WORK_DIR}/build
      ${Configure} -DKORVO_SOURCE_DIR=${KORVO_SOURCE_DIR})
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target publish-form)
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
