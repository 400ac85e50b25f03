# Installs the build into a fresh prefix, checks what a desktop needs with Debian's validators,
# and plays a headless level with the installed program alone: no --assets, no QUILLBORN_ASSETS,
# from a working folder without a pack, saving where a player's data goes by default.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DLSAN_OPTIONS=... -P InstallTest.cmake
cmake_minimum_required(VERSION 3.19)

set(APP_ID io.quillborn.Quillborn)

function(check condition message)
    if(NOT ${condition})
        message(FATAL_ERROR "${message}")
    endif()
endfunction()

# Runs a command; fails the test with its output unless it exits with 0.
function(run_checked what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${out}")
    endif()
    message(STATUS "${what}: ok")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
run_checked("cmake --install" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(icon "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png")
foreach(path "${PREFIX}/bin/quillborn" "${PREFIX}/share/quillborn/assets/Tile/0_0.tmx"
        "${desktop}" "${metainfo}" "${icon}"
        "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
    check("EXISTS;${path}" "not installed: ${path}")
endforeach()
if(EXISTS "${PREFIX}/share/quillborn/assets/.stamp")
    message(FATAL_ERROR "the build's stamp was installed")
endif()

# The PNG's header: width and height, four bytes each, after the signature and chunk head.
file(READ "${icon}" size HEX OFFSET 16 LIMIT 8)
check("size;STREQUAL;0000010000000100" "the icon is not 256 x 256 (${size})")

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
check(DESKTOP_FILE_VALIDATE "desktop-file-validate is missing (scripts/setup installs it)")
check(APPSTREAMCLI "appstreamcli is missing (scripts/setup installs it)")
run_checked("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} "${desktop}")
run_checked("appstreamcli validate" ${APPSTREAMCLI} validate --no-net "${metainfo}")

# Level 0 while its plane carries the hero in: loaded, drawn, and the record saved.
set(run_dir "${PREFIX}/run")
set(home "${PREFIX}/home")
file(MAKE_DIRECTORY "${run_dir}" "${home}")
file(WRITE "${run_dir}/script.txt" "at 40 shot level\nat 40 state level\n")
run_checked("the installed program"
    ${CMAKE_COMMAND} -E env --unset=QUILLBORN_ASSETS --unset=QUILLBORN_SAVE_DIR
        --unset=XDG_DATA_HOME "HOME=${home}" "LSAN_OPTIONS=${LSAN_OPTIONS}"
    ${CMAKE_COMMAND} -E chdir "${run_dir}"
    "${PREFIX}/bin/quillborn" --headless --strict-assets --level 0 --script script.txt
        --out out)

check("EXISTS;${run_dir}/out/level.png" "no shot of the level")
file(READ "${run_dir}/out/level.json" state)
string(JSON scene GET "${state}" scene)
string(JSON level GET "${state}" controller m_iLevel)
check("scene;STREQUAL;CGameControler" "the level is not running: scene ${scene}")
check("level;EQUAL;0" "level ${level} runs, not level 0")
file(GLOB saved "${home}/.local/share/quillborn/*")
check("saved" "nothing saved in ${home}/.local/share/quillborn")

# Kept after a failure, to be looked at.
file(REMOVE_RECURSE "${PREFIX}")
