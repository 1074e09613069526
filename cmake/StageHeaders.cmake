# Copies the kit's headers as they are installed: under korvo/, each one naming the others as
# "korvo/<folder>/<name>.h", so that a program includes <korvo/kit/KorvoCtrls.h> and sees no
# folder of the kit at the top of its include path. A header is rewritten only when its text
# changes, so the programs that include the staged copies are not rebuilt for nothing.
#
#   cmake -DSOURCE_DIR=<the kit's source tree> -DSTAGE_DIR=<folder that receives korvo/>
#         -DFOLDERS="platform;html;layout;kit" -P StageHeaders.cmake
cmake_minimum_required(VERSION 3.25)

set(Kept "")
foreach(Folder ${FOLDERS})
  file(GLOB Headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${Folder}/*.h)
  foreach(Header ${Headers})
    file(READ ${SOURCE_DIR}/${Header} Text)
    string(REGEX REPLACE "#include \"(platform|html|layout|kit)/" "#include \"korvo/\\1/" Text
                         "${Text}")
    set(Staged ${STAGE_DIR}/korvo/${Header})
    list(APPEND Kept ${Staged})
    set(Previous "")
    if(EXISTS ${Staged})
      file(READ ${Staged} Previous)
    endif()
    if(NOT Text STREQUAL Previous)
      file(WRITE ${Staged} "${Text}")
    endif()
  endforeach()
endforeach()
# A header removed from the source tree goes from the stage too.
file(GLOB_RECURSE Stale ${STAGE_DIR}/korvo/*.h)
list(REMOVE_ITEM Stale ${Kept})
if(Stale)
  file(REMOVE ${Stale})
endif()
