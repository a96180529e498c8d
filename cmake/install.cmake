# What `cmake --install` lays out. The programs find their assets at ../share/bonko/assets from bin/, so both paths
# are fixed here rather than taken from GNUInstallDirs.
install(TARGETS bonko bonko-playtest RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/bonko)
install(FILES desktop/bonko.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the installed program by its full path, so that it starts even where bin/ is not on PATH. The prefix
# is only known at install time.
install(CODE "set(BONKO_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")")
install(CODE [[
    set(BONKO_PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/bonko")
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/bonko.desktop")
    message(STATUS "Installing: ${entry}")
    configure_file("${BONKO_SOURCE_DIR}/desktop/bonko.desktop.in" "${entry}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])
