# SPDX-License-Identifier: GPL-3.0-or-later
# The program in other languages than its own Japanese: one Qt Linguist file per language in
# translations/ (enshukaku_LANGUAGE.ts). lupdate brings them up to date with the texts of the
# code, `cmake --build build --target update_translations`; lrelease compiles each into the
# .qm file the program loads, in the build's share folder and, installed, in the program's.
include(GNUInstallDirs)

file(GLOB TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/enshukaku_*.ts)
set(TRANSLATIONS_BUILD_DIR ${PROJECT_BINARY_DIR}/share/enshukaku/translations)
set_source_files_properties(${TS_FILES} PROPERTIES OUTPUT_LOCATION ${TRANSLATIONS_BUILD_DIR})
# The texts are the calls of translated() and the marks of TRANSLATABLE (platform/Language.h);
# no line numbers, so that a change elsewhere in a file leaves the translations alone.
set(LUPDATE_OPTIONS -locations none -no-obsolete -source-language ja
    -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=TRANSLATABLE)
file(GLOB_RECURSE TRANSLATED_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.h)
qt_add_translations(enshukaku_core TS_FILES ${TS_FILES} SOURCES ${TRANSLATED_SOURCES}
    LUPDATE_OPTIONS ${LUPDATE_OPTIONS}
    QM_FILES_OUTPUT_VARIABLE QM_FILES)
install(FILES ${QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/enshukaku/translations)
