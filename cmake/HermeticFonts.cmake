# The fontconfig configuration of the tests and the gallery (cmake/fonts.conf.in):
# only the Liberation and DejaVu fonts, a cache of its own in the build tree.
# QUILLBOX_FONT_ENVIRONMENT is the environment that selects it, one
# NAME=VALUE per list element, for test properties and `cmake -E env`.
set(QUILLBOX_FONT_CACHE ${CMAKE_BINARY_DIR}/fontconfig-cache)
set(QUILLBOX_FONTCONFIG_FILE ${CMAKE_BINARY_DIR}/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${QUILLBOX_FONTCONFIG_FILE} @ONLY)
set(QUILLBOX_FONT_ENVIRONMENT FONTCONFIG_FILE=${QUILLBOX_FONTCONFIG_FILE})
