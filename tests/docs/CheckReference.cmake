# Fails when REFERENCE (docs/reference.md) is not what PROGRAM (korvo-reference) writes from the
# class registry: a property was added or changed without regenerating the reference.
#
#   cmake -DPROGRAM=.../korvo-reference -DREFERENCE=.../docs/reference.md -P CheckReference.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE Generated RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "korvo-reference failed (${Status})")
endif()
file(READ ${REFERENCE} CheckedIn)
if(NOT Generated STREQUAL CheckedIn)
  message(FATAL_ERROR "docs/reference.md is out of date; regenerate it:\n"
                      "  korvo-reference > docs/reference.md")
endif()
