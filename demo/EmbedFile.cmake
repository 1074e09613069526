# Writes the bytes of INPUT to OUTPUT as a C++ initializer list ("0x6f,0x62,..."), sixteen to a
# line, for a source file to #include inside an array's braces. OUTPUT is rewritten only when
# its contents change, so a touched but unchanged input rebuilds nothing.
#
#   cmake -DINPUT=Page.dfm -DOUTPUT=PageFormBytes.inc -P EmbedFile.cmake
file(READ "${INPUT}" Hex HEX)
string(LENGTH "${Hex}" Length)
if(Length EQUAL 0)
  message(FATAL_ERROR "${INPUT} is empty: there is nothing to embed")
endif()
set(Lines "")
set(Offset 0)
while(Offset LESS Length)
  string(SUBSTRING "${Hex}" ${Offset} 32 Chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," Chunk "${Chunk}")
  string(APPEND Lines "${Chunk}\n")
  math(EXPR Offset "${Offset} + 32")
endwhile()
file(WRITE "${OUTPUT}.new" "${Lines}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
