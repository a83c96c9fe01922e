# The release a Windows user downloads: one zip with tavlo.exe, the lab as a console program (to
# capture a site's look), the reference table as an example look, a README for Windows users and
# the notices of the libraries linked into the programs. scripts/package makes it: it puts the
# example look in ${TAVLO_PACKAGE_LOOKS} and gives the version.
set(TAVLO_PACKAGE_LOOKS ${CMAKE_BINARY_DIR}/package-looks)

install(TARGETS tavlo RUNTIME DESTINATION .)
if(TARGET tavlo-lab)
  install(TARGETS tavlo-lab RUNTIME DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/README-Windows.txt DESTINATION .
        RENAME README.txt)
install(DIRECTORY ${TAVLO_PACKAGE_LOOKS}/ DESTINATION looks OPTIONAL)

# The libraries inside the programs, each with its copyright and licence as Debian ships them:
# the PNG codec, and the compiler's runtime, linked statically.
foreach(notice IN ITEMS libstb-dev mingw-w64-common gcc-mingw-w64-base)
  install(FILES /usr/share/doc/${notice}/copyright DESTINATION notices RENAME ${notice}.txt
          OPTIONAL)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/NOTICES.txt DESTINATION notices)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VENDOR "Tavlo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tavlo plays Gin Rummy on the Ruru site for you")
include(CPack)
