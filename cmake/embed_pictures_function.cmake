# tavlo_embed_pictures(TARGET DIR FUNCTION): compiles the PNG files of DIR into TARGET, reachable
# through `std::span<const EmbeddedPicture> FUNCTION()`.
function(tavlo_embed_pictures target dir function)
  file(GLOB pngs CONFIGURE_DEPENDS "${dir}/*.png")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  # The list of files changes when one is added or removed, and so makes the source again.
  set(list "${CMAKE_CURRENT_BINARY_DIR}/${function}.files")
  file(CONFIGURE OUTPUT "${list}" CONTENT "${pngs}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DPICTURES_DIR=${dir} -DOUTPUT=${output} -DFUNCTION=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_pictures.cmake
    DEPENDS ${pngs} "${list}" ${PROJECT_SOURCE_DIR}/cmake/embed_pictures.cmake
    COMMENT "Embedding pictures of ${dir}")
  target_sources(${target} PRIVATE "${output}")
endfunction()

# tavlo_embed_scaled_sets(TARGET DIR): compiles the sets captured at display scales in DIR/<dpi>/
# into TARGET, reachable through `ProgramScaledSets()`.
function(tavlo_embed_scaled_sets target dir)
  file(GLOB files CONFIGURE_DEPENDS "${dir}/*/*.png" "${dir}/*/glyphs.txt")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/ProgramScaledSets.cpp")
  set(list "${CMAKE_CURRENT_BINARY_DIR}/ProgramScaledSets.files")
  file(CONFIGURE OUTPUT "${list}" CONTENT "${files}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DSETS_DIR=${dir} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_scaled_sets.cmake
    DEPENDS ${files} "${list}" ${PROJECT_SOURCE_DIR}/cmake/embed_scaled_sets.cmake
    COMMENT "Embedding the sets captured at display scales in ${dir}")
  target_sources(${target} PRIVATE "${output}")
endfunction()
