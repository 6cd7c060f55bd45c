# `make package`: a Debian package of whatever the install rules put under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyroo)
set(CPACK_PACKAGE_VENDOR "Tallyroo developers")
set(CPACK_PACKAGE_CONTACT "Tallyroo developers <tallyroo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic flash cards for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "arithmetic flash cards for children
 One problem at a time in very large type: the child types the answer and
 presses Enter, and a small window says right or wrong with a smiley face and
 a beep. A running score and grade comments keep them going.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; Qt loads its platform plugin at run time, so
# no window opens without that package, and the windows ask for Arial by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
