# Installing on Linux like any desktop program, and the Debian package made of that install:
# the two programs, the desktop entry, the icon in the hicolor theme, AppStream metadata, the
# report file type, manual pages, and the package's copyright and changelog.
if(NOT UNIX OR APPLE)
    return()
endif()

include(GNUInstallDirs)
set(VARNELO_APP_ID com.keldmere.Varnelo)
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(generated ${CMAKE_BINARY_DIR}/dist)
set(CPACK_PACKAGE_CONTACT "Keldmere <${VARNELO_CLINIC_EMAIL}>")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -R -u -d ${VARNELO_RELEASE_DATE}
                OUTPUT_VARIABLE VARNELO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

install(FILES ${dist}/linux/${VARNELO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${dist}/linux/${VARNELO_APP_ID}.metainfo.xml.in
               ${generated}/${VARNELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${VARNELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/linux/varnelo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME varnelo.xml)
install(FILES ${dist}/icons/varnelo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VARNELO_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${dist}/icons/png/varnelo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VARNELO_APP_ID}.png)
endforeach()

# Manual pages and the changelog are installed compressed, as Debian wants them.
set(compressed)
foreach(page varnelo.1 varnelo-render.1 changelog)
    if(page STREQUAL "changelog")
        configure_file(${dist}/linux/changelog.in ${generated}/changelog @ONLY)
    else()
        configure_file(${dist}/linux/${page} ${generated}/${page} @ONLY)
    endif()
    add_custom_command(OUTPUT ${generated}/${page}.gz
                       COMMAND gzip -9 -n -f -k ${generated}/${page}
                       DEPENDS ${generated}/${page} VERBATIM)
    list(APPEND compressed ${generated}/${page}.gz)
endforeach()
add_custom_target(varnelo_dist_files ALL DEPENDS ${compressed})
install(FILES ${generated}/varnelo.1.gz ${generated}/varnelo-render.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The fonts compiled into the programs come with their licence.
file(READ ${dist}/linux/copyright.in copyright_head)
file(READ ${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt font_licence)
string(CONFIGURE "${copyright_head}" copyright_head @ONLY)
file(WRITE ${generated}/copyright "${copyright_head}${font_licence}")
install(FILES ${generated}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnelo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnelo)
set(CPACK_PACKAGE_VENDOR Keldmere)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QEEG assessment report writer")
# One line of the package description each, as Debian wants them short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Varnelo is the desktop program in which a neurofeedback clinic writes"
       "its QEEG assessment reports: a structured form, a live paginated A4"
       "preview, PDF export in English or Arabic, an automatically saved report"
       "library, report files and machine translation. varnelo-render composes"
       "report files into PDF without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${VARNELO_CLINIC_WEB}")
# Libraries the programs link come from dpkg-shlibdeps. Qt loads its image format plug-ins at run
# time, which no scan of the binaries can see: without them WebP and TIFF maps cannot be picked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
