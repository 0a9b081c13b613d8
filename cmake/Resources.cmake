# The placeholder art: tools/artgen draws every file of the asset catalogue into ${CMAKE_BINARY_DIR}/resources,
# the default resource folder of the programs built here (the engine looks beside the running program).
# It runs once per build, and only when one of its inputs changed: the area lists, the catalogue and
# frame-name code, the code lists the catalogue's families come from, and the generator's own sources.
set(LUMO24_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

file(GLOB artgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp)
file(GLOB artgen_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.h)
add_executable(artgen ${artgen_sources})
target_link_libraries(artgen PRIVATE lumo_assets SDL2::SDL2 SDL2::image SDL2::ttf)

file(GLOB_RECURSE asset_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*Assets.def)
set(artgen_inputs
    ${artgen_sources} ${artgen_headers} ${asset_lists}
    ${CMAKE_SOURCE_DIR}/src/util/CAssets.h ${CMAKE_SOURCE_DIR}/src/util/CAssets.cpp
    ${CMAKE_SOURCE_DIR}/src/util/CSpriteNames.h ${CMAKE_SOURCE_DIR}/src/util/CSpriteNames.cpp
    ${CMAKE_SOURCE_DIR}/src/net/ConstantCommon.h
    ${CMAKE_SOURCE_DIR}/src/games/chan/rules/ChanCard.h ${CMAKE_SOURCE_DIR}/src/games/chan/rules/ChanCard.cpp
    ${CMAKE_SOURCE_DIR}/src/games/chan/rules/ConstantChan.h
    ${CMAKE_SOURCE_DIR}/src/games/chess/rules/ConStantCoTuong.h
    ${CMAKE_SOURCE_DIR}/src/games/chess/rules/ConStantCoTuong.cpp)

# Naming the program in COMMAND builds it first without making every relink of it a reason to draw again.
add_custom_command(
    OUTPUT ${LUMO24_RESOURCE_DIR}/.artgen-stamp
    COMMAND artgen ${LUMO24_RESOURCE_DIR} ${LUMO24_RESOURCE_DIR}/.artgen-stamp
    DEPENDS ${artgen_inputs}
    COMMENT "Drawing the placeholder art into ${LUMO24_RESOURCE_DIR}"
    VERBATIM)
add_custom_target(resources ALL DEPENDS ${LUMO24_RESOURCE_DIR}/.artgen-stamp)
add_dependencies(resources artgen)
