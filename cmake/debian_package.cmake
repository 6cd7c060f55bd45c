# `make package`: a Debian package of whatever the install rules put under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyroo)
set(CPACK_PACKAGE_VENDOR "Tallyroo developers")
set(CPACK_PACKAGE_CONTACT "Tallyroo developers <tallyroo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic flash cards for children")
# The long description only: CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One problem at a time in very large type: the child types the answer and
presses Enter, and a small window says right or wrong with a smiley face and
a beep. A running score and grade comments keep them going. A second
program, tallyroo-report, shows each child's runs as a chart and a table and
exports them as CSV.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps (on Debian the X11 platform plugin ships with
# libqt6gui6); the windows ask for Arial by name, which Liberation Sans stands in for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: Qt's speech plugin, which reads the problems aloud, and
# Qt's own translations, whose dialog buttons speak the child's language. The speech
# service and its voice are recommended: without them the item is only greyed out.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-speech-speechd-plugin, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, speech-dispatcher, espeak-ng")
include(CPack)
