# Cross compilation for 64-bit Windows with clang and lld, against the mingw-w64 headers and the
# posix variant's C++ library: a second compiler, so that nothing only GCC accepts creeps in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_RC_COMPILER ${triple}-windres)

# clang does not find the C++ library of Debian's posix variant by itself (its folder is named
# "12-posix", not a version), and without a sysroot would look in the host's /usr/include: both
# are given.
file(GLOB gcc_folders /usr/lib/gcc/${triple}/*-posix)
list(GET gcc_folders 0 gcc_folder)
set(CMAKE_SYSROOT /usr/${triple})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${gcc_folder}/include/c++
                                           ${gcc_folder}/include/c++/${triple})
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc_folder} -lpthread")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
