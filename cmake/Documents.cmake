# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, in English and in Japanese, and the package's documents: the copyright file (machine-readable, as Debian
# reads it) and the changelog. Their newest version, date and maintainer are the project's.
include(GNUInstallDirs)

execute_process(COMMAND date --utc --rfc-email --date "${ENSHUKAKU_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE ENSHUKAKU_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

set(DOCUMENTS ${PROJECT_BINARY_DIR}/documents)
configure_file(${PROJECT_SOURCE_DIR}/docs/enshukaku.1.in ${DOCUMENTS}/enshukaku.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/enshukaku.ja.1.in ${DOCUMENTS}/enshukaku.ja.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${DOCUMENTS}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${DOCUMENTS}/changelog @ONLY)

# Compressed as Debian wants them: at the highest level, without a name or a time stamp.
find_program(GZIP gzip REQUIRED)
foreach(document enshukaku.1 enshukaku.ja.1 changelog)
    add_custom_command(OUTPUT ${DOCUMENTS}/${document}.gz
        COMMAND ${GZIP} -9 --no-name --keep --force ${DOCUMENTS}/${document}
        DEPENDS ${DOCUMENTS}/${document}
        VERBATIM)
    list(APPEND COMPRESSED_DOCUMENTS ${DOCUMENTS}/${document}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${COMPRESSED_DOCUMENTS})

install(FILES ${DOCUMENTS}/enshukaku.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DOCUMENTS}/enshukaku.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME enshukaku.1.gz)
install(FILES ${DOCUMENTS}/copyright ${DOCUMENTS}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
