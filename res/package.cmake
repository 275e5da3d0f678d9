# The manual pages, the AppStream metadata, and the Debian package that `make package` builds with
# CPack (its dependencies found by dpkg-shlibdeps from what the programs link).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DIETORIX_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${DIETORIX_MAN_DIR})
# dietorix-cli's page takes its synopsis from the usage the program writes, so the two cannot part.
add_custom_command(
  OUTPUT ${DIETORIX_MAN_DIR}/dietorix-cli.1.gz
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/man_page.py
          ${PROJECT_SOURCE_DIR}/res/man/dietorix-cli.1.in ${DIETORIX_MAN_DIR}/dietorix-cli.1.gz
          ${PROJECT_VERSION} ${DIETORIX_RELEASE_DATE} $<TARGET_FILE:dietorix-cli>
  DEPENDS dietorix-cli ${PROJECT_SOURCE_DIR}/res/man/dietorix-cli.1.in
          ${PROJECT_SOURCE_DIR}/tools/man_page.py
  COMMENT "Manual page of dietorix-cli")
add_custom_command(
  OUTPUT ${DIETORIX_MAN_DIR}/dietorix.1.gz
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/man_page.py
          ${PROJECT_SOURCE_DIR}/res/man/dietorix.1.in ${DIETORIX_MAN_DIR}/dietorix.1.gz
          ${PROJECT_VERSION} ${DIETORIX_RELEASE_DATE}
  DEPENDS ${PROJECT_SOURCE_DIR}/res/man/dietorix.1.in ${PROJECT_SOURCE_DIR}/tools/man_page.py
  COMMENT "Manual page of dietorix")
# Debian wants the changelog compressed without a name or a time in the stream.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
  COMMAND Python3::Interpreter -c
          "import gzip,sys; open(sys.argv[2],'wb').write(gzip.compress(open(sys.argv[1],'rb').read(),9,mtime=0))"
          ${PROJECT_SOURCE_DIR}/res/package/changelog ${PROJECT_BINARY_DIR}/package/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/res/package/changelog
  VERBATIM)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
add_custom_target(package_documents ALL
  DEPENDS ${DIETORIX_MAN_DIR}/dietorix.1.gz ${DIETORIX_MAN_DIR}/dietorix-cli.1.gz
          ${PROJECT_BINARY_DIR}/package/changelog.gz)

configure_file(${PROJECT_SOURCE_DIR}/res/desktop/org.dietorix.Dietorix.metainfo.xml
               ${PROJECT_BINARY_DIR}/package/org.dietorix.Dietorix.metainfo.xml @ONLY)

install(FILES ${DIETORIX_MAN_DIR}/dietorix.1.gz ${DIETORIX_MAN_DIR}/dietorix-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/package/org.dietorix.Dietorix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dietorix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dietorix)
set(CPACK_PACKAGE_VENDOR "The Dietorix developers")
set(CPACK_PACKAGE_CONTACT "The Dietorix developers <${DIETORIX_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ketogenic diet menu planner for children with epilepsy")
# Debian's lines of at most 80 columns, a paragraph break as a lone dot.
set(CPACK_PACKAGE_DESCRIPTION
    "Dietorix plans menus for the ketogenic diet that doctors prescribe to\n\
children with epilepsy. One document is kept per child: particulars, the\n\
prescription (ratio, meals per day, calories), the meal allowance computed\n\
from them, up to 21 menus of up to six foods, and notes. Each menu is\n\
balanced to the prescribed ratio and printed for the family; the week\n\
prints as a booklet with a shopping list.\n\
.\n\
The package holds the program, its command-line companion dietorix-cli,\n\
the user guide and a starter food database drawn from the USDA nutrient\n\
tables.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DIETORIX_HOME_PAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plug-ins at run time: no library names them. Nor do the programs
# name GLPK and libzip, which they open on first use: the packages holding them are named here.
set(DIETORIX_OPENED_PACKAGES "")
if(DIETORIX_PACKAGE)
  foreach(library IN ITEMS ${GLPK_LIBRARY} ${LIBZIP_LIBRARY})
    get_filename_component(real ${library} REALPATH)
    execute_process(COMMAND dpkg-query -S ${real} OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "^([^:]+):.*" "\\1" owner "${owner}")
    string(APPEND DIETORIX_OPENED_PACKAGES ", ${owner}")
  endforeach()
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins${DIETORIX_OPENED_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/run/;/\\\\.git/")
include(CPack)
