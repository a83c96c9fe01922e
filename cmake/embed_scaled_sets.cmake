# Writes a C++ source that holds the sets captured at a display scale: <folder>/<dpi>/ holds a
# set's PNG pictures, named by number, and its glyph table as glyphs.txt.
#   cmake -DSETS_DIR=... -DOUTPUT=... -P embed_scaled_sets.cmake
file(GLOB dpis RELATIVE "${SETS_DIR}" "${SETS_DIR}/*")
list(SORT dpis COMPARE NATURAL)

# A file's bytes as an array's initialiser.
function(embed_bytes file variable)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${variable} "${bytes}" PARENT_SCOPE)
endfunction()

set(arrays "")
set(sets "")
foreach(dpi IN LISTS dpis)
  if(NOT IS_DIRECTORY "${SETS_DIR}/${dpi}")
    continue()
  endif()
  if(NOT dpi MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${SETS_DIR}/${dpi}: a scaled set's folder is named by its DPI")
  endif()
  file(GLOB pngs "${SETS_DIR}/${dpi}/*.png")
  list(SORT pngs COMPARE NATURAL)
  set(entries "")
  foreach(png IN LISTS pngs)
    get_filename_component(number "${png}" NAME_WE)
    if(NOT number MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${png}: picture files are named by number")
    endif()
    embed_bytes("${png}" bytes)
    string(APPEND arrays "const unsigned char kPicture${dpi}_${number}[] = {${bytes}};\n")
    string(APPEND entries "    {${number}, kPicture${dpi}_${number}, sizeof kPicture${dpi}_${number}},\n")
  endforeach()
  if(entries STREQUAL "")
    string(APPEND arrays "const std::span<const EmbeddedPicture> kPictures${dpi};\n")
  else()
    string(APPEND arrays "const EmbeddedPicture kPictures${dpi}[] = {\n${entries}};\n")
  endif()
  set(glyphs "std::string_view()")
  if(EXISTS "${SETS_DIR}/${dpi}/glyphs.txt")
    embed_bytes("${SETS_DIR}/${dpi}/glyphs.txt" bytes)
    string(APPEND arrays "const char kGlyphs${dpi}[] = {${bytes}};\n")
    set(glyphs "std::string_view(kGlyphs${dpi}, sizeof kGlyphs${dpi})")
  endif()
  string(APPEND sets "      {${dpi}, kPictures${dpi}, ${glyphs}},\n")
endforeach()

if(sets STREQUAL "")
  set(body "  return {};\n")
else()
  set(body "  static const EmbeddedScaledSet sets[] = {\n${sets}  };\n  return sets;\n")
endif()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${SETS_DIR}; do not edit.\n"
"#include \"vision/scaled_sets.h\"\n\n"
"namespace {\n${arrays}}  // namespace\n\n"
"std::span<const EmbeddedScaledSet> ProgramScaledSets() {\n${body}}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
