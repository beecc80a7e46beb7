# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build
# directory (`make package` at the top). The program goes to /usr/games, everything else
# where the install rules put it under /usr; the libraries it needs are found by
# dpkg-shlibdeps, and the soundfont it plays songs without a rendering with is added.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taltrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Taltrix developers")
set(CPACK_PACKAGE_CONTACT "The Taltrix developers <taltrix-support@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade block-breaking game")
set(CPACK_PACKAGE_DESCRIPTION
  "One player, or two taking turns, each steer a pad along the bottom of the
playfield and keep balls in play; the balls break the blocks of thirty levels.
Capsules give extra pads, faster or slower balls, bigger or smaller pads, a
sticky pad, shooting pads and a fire ball; arrow blocks explode along their
line, atom blocks launch seekers, and enemies come out as you score. Keyboard,
mouse, joystick or gamepad; a table of the fifteen best scores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of the components that make up a system install: the program in /usr/games.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://taltrix.github.io/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS timgm6mb-soundfont)
include(CPack)
