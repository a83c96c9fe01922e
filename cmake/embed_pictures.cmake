# Writes a C++ source that holds the PNG files of a folder as byte arrays, named by number:
# <folder>/212.png becomes picture 212.
#   cmake -DPICTURES_DIR=... -DOUTPUT=... -DFUNCTION=ProgramPictures -P embed_pictures.cmake
file(GLOB pngs "${PICTURES_DIR}/*.png")
list(SORT pngs COMPARE NATURAL)

set(arrays "")
set(entries "")
foreach(png IN LISTS pngs)
  get_filename_component(number "${png}" NAME_WE)
  if(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${png}: picture files are named by number")
  endif()
  file(READ "${png}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kPicture${number}[] = {${bytes}};\n")
  string(APPEND entries "      {${number}, kPicture${number}, sizeof kPicture${number}},\n")
endforeach()

if(entries STREQUAL "")
  set(body "  return {};\n")
else()
  set(body "  static const EmbeddedPicture pictures[] = {\n${entries}  };\n  return pictures;\n")
endif()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${PICTURES_DIR}; do not edit.\n"
"#include \"vision/template_store.h\"\n\n"
"namespace {\n${arrays}}  // namespace\n\n"
"std::span<const EmbeddedPicture> ${FUNCTION}() {\n${body}}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
