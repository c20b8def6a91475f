# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where a desktop finds it: the program, its menu entry, its icon
# (the SVG and the PNG sizes that menus and panels use, rendered from it at build time) and
# the AppStream metadata that software centres read.
include(GNUInstallDirs)

set(APP_ID org.enshukaku.Enshukaku)
set(APP_DATA ${PROJECT_SOURCE_DIR}/data)
set(ICON_SVG ${APP_DATA}/${APP_ID}.svg)
set(ICON_SIZES 16 24 32 48 64 128 256)
set(ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size ${ICON_SIZES})
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${ICON_SVG}
        DEPENDS ${ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_PNGS})

configure_file(${APP_DATA}/${APP_ID}.metainfo.xml.in ${APP_ID}.metainfo.xml @ONLY)

install(TARGETS enshukaku RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${APP_DATA}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ICON_SVG} DESTINATION ${ICON_DIR}/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
