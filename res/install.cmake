# What `cmake --install` puts under the prefix: the program and its command-line companion, the
# desktop entry, the .dtx file type with its icon, the user guide and the starter food database;
# res/package.cmake adds the manual pages and the package's metadata.
include(GNUInstallDirs)

install(TARGETS dietorix dietorix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The Follow-up view's plots, opened from there when the view is first shown.
install(TARGETS dietorix_charts LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/dietorix)
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/org.dietorix.Dietorix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/dietorix-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME dietorix.xml)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/dietorix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dietorix.png)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/dietorix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-dietorix.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/dietorix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dietorix/guide)
install(FILES ${PROJECT_SOURCE_DIR}/data/sr.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/dietorix)
# The USDA table the starter foods come from, for File > Import Foods... and the food search.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/usda-sr28 DESTINATION ${CMAKE_INSTALL_DATADIR}/dietorix)

# The file type is known to the desktop only once the MIME database under the prefix is rebuilt
# (in a package, the package manager's trigger does it).
if(NOT DIETORIX_PACKAGE)
  install(CODE [[
    find_program(UPDATE_MIME update-mime-database)
    if(UPDATE_MIME)
      execute_process(COMMAND ${UPDATE_MIME} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
  ]])
endif()
