# A Debian package of everything `cmake --install` installs, under /usr:
#   cpack -G DEB --config BUILD/CPackConfig.cmake
# The libraries go to /usr/lib beside /usr/bin, which is what the programs'
# run path $ORIGIN/../lib finds (CMAKE_INSTALL_LIBDIR stays "lib", see the
# top-level CMakeLists.txt); the Python module lands in
# /usr/lib/python3/dist-packages, where Debian's python3 looks. The run-time
# dependencies come from dpkg-shlibdeps (dpkg-dev) when it is there, else
# from the list below.
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "QUILLBOX developers <quillbox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dialog boxes, text, file and serial utilities on a Windows 3.x-style layer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The quillbox library (82 C exports) with its header, pkg-config and CMake\n files, the system layer it runs on, the quillbox command with its manual\n page and bash completion, and the Python module.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
find_program(QUILLBOX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUILLBOX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Our own libraries are inside the package: shlibdeps must look there too.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  # The layer opens these on first use (dlopen), which shlibdeps cannot see.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfreetype6, libfontconfig1, libpng16-16")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libfreetype6, libfontconfig1, libpng16-16, pxlib1, libsqlite3-0, libpq5")
endif()
# The faces the layer maps the dialog fonts to, and python3 for the module.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core, python3")
include(CPack)
