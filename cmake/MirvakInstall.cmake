# What `cmake --install` puts under the prefix, and the Debian package made
# from it with CPack (cpack -G DEB in the build directory).
#
#   bin/                 mirvak, UPGRADE, NXB, dxcccheck, WAKEIO, mkdxc, mvexport
#   share/mirvak/        MIRVAK.OVR, the help files and DATABASE/MIRVAK.DXC: a
#                        home directory as shipped. No MIRVAK.INI: a new user's
#                        first start walks through the station's own set-up.
#
# The logger looks for its shipped files in ../share/mirvak from its own
# directory, so these two places are fixed relative to the prefix.
set(MIRVAK_SHARE_DIR share/mirvak)

install(TARGETS mirvak UPGRADE NXB dxcccheck WAKEIO mkdxc mvexport RUNTIME DESTINATION bin)
install(TARGETS mirvak_setup LIBRARY DESTINATION ${MIRVAK_SHARE_DIR})
file(GLOB mirvak_help_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.HLP)
install(FILES ${mirvak_help_files} DESTINATION ${MIRVAK_SHARE_DIR})
if(TARGET mirvak_dxc)
  install(FILES ${CMAKE_BINARY_DIR}/bin/DATABASE/MIRVAK.DXC
          DESTINATION ${MIRVAK_SHARE_DIR}/DATABASE)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirvak)
set(CPACK_PACKAGE_VENDOR "Mirvak")
set(CPACK_PACKAGE_CONTACT "Mirvak developers <mirvak@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "contest logger for VHF, UHF and microwave amateur-radio contests")
set(CPACK_PACKAGE_DESCRIPTION
    "A text-mode contest logger for the terminal: one input line per QSO, words in any \
order, distances and scores as they are typed, every QSO on disk at once. With the \
companion programs UPGRADE, NXB, dxcccheck, WAKEIO, mkdxc and mvexport.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# The run-time libraries (C++, ncursesw, ALSA, libsndfile) with their versions,
# as dpkg-shlibdeps finds them in the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cty.dat, from which mkdxc makes a newer DXCC database.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS hamradio-files)
include(CPack)
