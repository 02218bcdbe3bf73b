# Installing the programs, and the Debian package made from that install:
# `cmake --install build --prefix P`, or `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

# Run once the whole project has been read, so the converter is installed
# whichever order its folder and this file are read in.
function(pelmora_install_programs)
    install(TARGETS pelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(TARGET pelmora-convert)
        install(TARGETS pelmora-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        # Only pelmora-convert runs it (CMakeLists.txt says where it looks).
        install(TARGETS pelmora-convert-qt RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/pelmora)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pelmora_install_programs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VENDOR "The Pelmora Lite developers")
set(CPACK_PACKAGE_CONTACT "The Pelmora Lite developers <pelmora@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/pelmora/pelmora-lite)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paint program for FS aircraft textures")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelmora Lite paints the 256 x 256, 128-colour palette textures of the flight simulator's aircraft, \
and saves every palette colour back byte for byte. pelmora-convert turns textures into pictures and back \
from the shell, and makes the thumbnails file managers show for them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries come from the binaries themselves; the platform plugins are
# only a recommendation of Qt's, and without them no window can open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
