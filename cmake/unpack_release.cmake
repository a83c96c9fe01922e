# cmake -DPACKAGE_FOLDER=DIR -DDESTINATION=DIR -P unpack_release.cmake: the release zip that
# scripts/package made, unpacked into an empty folder as a user would.
file(GLOB zips "${PACKAGE_FOLDER}/tavlo-*-windows.zip")
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "no single release zip in ${PACKAGE_FOLDER} (found ${count}): run scripts/package")
endif()
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(ARCHIVE_EXTRACT INPUT "${zips}" DESTINATION "${DESTINATION}")
