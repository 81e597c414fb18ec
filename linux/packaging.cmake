# The Debian package of the Linux program: cpack -G DEB in the build folder
# makes an installable package of everything installed.
set(CPACK_PACKAGE_NAME undracalc)
set(CPACK_PACKAGE_VENDOR "undracalc")
set(CPACK_PACKAGE_CONTACT "undracalc authors <undracalc@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with a Russian interface")
# The extended description, in lines short enough for a package's control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "УндраКалькулятор: a desktop scientific calculator with a history of every"
       "computation, trigonometric and hyperbolic functions, powers, roots,"
       "logarithms, constants, progressions and quadratic equations.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://undracalc.example.org")
# Folders 0755 in the package, as Debian's policy has them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY undracalc)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins or files, so not found among the linked libraries: the
# X11/Wayland platform and Qt's Russian texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)
