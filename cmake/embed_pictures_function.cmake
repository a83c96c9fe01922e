# tavlo_embed_pictures(TARGET DIR FUNCTION): compiles the PNG files of DIR into TARGET, reachable
# through `std::span<const EmbeddedPicture> FUNCTION()`.
function(tavlo_embed_pictures target dir function)
  file(GLOB pngs CONFIGURE_DEPENDS "${dir}/*.png")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DPICTURES_DIR=${dir} -DOUTPUT=${output} -DFUNCTION=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_pictures.cmake
    DEPENDS ${pngs} ${PROJECT_SOURCE_DIR}/cmake/embed_pictures.cmake
    COMMENT "Embedding pictures of ${dir}")
  target_sources(${target} PRIVATE "${output}")
endfunction()
