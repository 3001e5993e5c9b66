# The Debian package of the terminal, made by CPack from this build tree:
#   cmake --build build --target package     (or: cd build && cpack -G DEB)
# It installs only the component "terminal" below: the program, its systemd
# units, the service account's sysusers entry and the documents Debian asks
# for. The maintainer scripts put the program where the unit runs it.

# Version and release come from the newest changelog entry, so the two never
# disagree: "qv520 (1.0.0-1) ...".
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog _qv520_head LIMIT_COUNT 1)
string(REGEX MATCH "^qv520 \\(([^-)]+)-([^)]+)\\)" _ "${_qv520_head}")
set(_qv520_version ${CMAKE_MATCH_1})
set(_qv520_release ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)

set(_qv520_doc ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_qv520_doc})
execute_process(COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog
  OUTPUT_FILE ${_qv520_doc}/changelog.Debian.gz)

# The package's own places (relative to "/", the packaging prefix below).
install(TARGETS QV520 RUNTIME DESTINATION usr/lib/qv520 COMPONENT terminal)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qv520.service ${CMAKE_CURRENT_LIST_DIR}/qv520-display.service
  DESTINATION lib/systemd/system COMPONENT terminal)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sysusers.conf DESTINATION usr/lib/sysusers.d
  RENAME qv520.conf COMPONENT terminal)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_qv520_doc}/changelog.Debian.gz
  DESTINATION usr/share/doc/qv520 COMPONENT terminal)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION usr/share/lintian/overrides
  RENAME qv520 COMPONENT terminal)

# Building the package must not rebuild the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};terminal;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_NAME qv520)
set(CPACK_PACKAGE_VENDOR "Heat sealer terminal developers")
set(CPACK_PACKAGE_CONTACT "Heat sealer terminal developers <maintainers@users.noreply.c-seed-86098922.example>")
set(CPACK_DEBIAN_PACKAGE_NAME qv520)
set(CPACK_DEBIAN_PACKAGE_VERSION ${_qv520_version})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${_qv520_release})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# (CPack indents the lines after the first itself.)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "operator terminal of a medical heat sealer
The touch-screen program of a heat sealer for sterile-barrier pouches: it
drives the sealer's controller over a serial line, times, judges and
documents every sealing cycle, prints labels and offers the service
functions. The package runs it full screen at boot as the service account
in /home/orvo, on an X server of its own, and restarts it if it fails.")
# Libraries from dpkg-shlibdeps; besides them what the program loads at run
# time: the QML modules the scene imports, the virtual keyboard (input method
# set at start-up, which needs the folder-list model), the scene's fonts
# (Latin, Cyrillic, Greek, Hebrew and Vietnamese; Arabic and Thai; Chinese,
# Japanese and Korean), the
# X server with its touch input and keyboard data, xset and sudo for the
# system commands, and systemd for the account and the units.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, \
qtvirtualkeyboard-plugin, qml-module-qtquick-virtualkeyboard, qml-module-qt-labs-folderlistmodel, fonts-dejavu-core, \
fonts-noto-ui-core, fonts-noto-cjk, \
xserver-xorg-core, xserver-xorg-input-libinput, xkb-data, x11-xserver-utils, sudo, systemd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/preinst ${CMAKE_CURRENT_LIST_DIR}/postinst
  ${CMAKE_CURRENT_LIST_DIR}/prerm ${CMAKE_CURRENT_LIST_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
