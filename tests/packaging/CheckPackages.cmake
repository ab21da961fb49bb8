# Makes the Debian packages of a build and checks them: each holds exactly its files (the
# plug-in every skin image the build drew and its catalogues; the headers every header of
# host/; the demo its program, the host's library, the sample site and its catalogues), depends
# on the Qt packages it needs, and names no path of the build; the unpacked plug-in and demo
# start and find everything under their own folder.
#   cmake -DCPACK=... -DCONFIG=... -DOUT=... -DBUILD_DIR=... -DSOURCE_DIR=... -DVERSION=...
#         -DPREFIX=... -P CheckPackages.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} gave ${result}:\n${output}${errors}")
    endif()
    set(output "${output}${errors}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT})
run(${CPACK} --config ${CONFIG} -B ${OUT})

string(REGEX REPLACE "^/" "" prefix "${PREFIX}")
set(failures "")

# The files of the build under `folder` matching `globs`, as paths below `destination` in a package.
function(tree_files out_var folder destination)
    file(GLOB_RECURSE files RELATIVE ${folder} LIST_DIRECTORIES false ${ARGN})
    list(TRANSFORM files PREPEND "${prefix}/${destination}/")
    set(${out_var} ${files} PARENT_SCOPE)
endfunction()

#   check_package(<name> <architecture> <expected files> <expected dependencies>)
function(check_package name architecture files dependencies)
    file(GLOB deb ${OUT}/${name}_${VERSION}_${architecture}.deb)
    if(NOT deb)
        file(GLOB made RELATIVE ${OUT} ${OUT}/*.deb)
        set(failures "${failures}no package ${name}_${VERSION}_${architecture}.deb (made: ${made})\n" PARENT_SCOPE)
        return()
    endif()
    run(dpkg-deb -c ${deb})
    string(REGEX MATCHALL "\n-[^\n]* \\./[^\n]*" lines "\n${output}")
    set(listed "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^.* \\./" "" path "${line}")
        list(APPEND listed ${path})
    endforeach()
    list(SORT listed)
    list(SORT files)
    set(missing ${files})
    list(REMOVE_ITEM missing ${listed})
    set(extra ${listed})
    list(REMOVE_ITEM extra ${files})
    foreach(kind IN ITEMS missing extra)
        if(${kind})
            string(REPLACE ";" "\n  " text "${${kind}}")
            set(failures "${failures}${name}, ${kind}:\n  ${text}\n")
        endif()
    endforeach()
    run(dpkg-deb -f ${deb} Depends)
    foreach(dependency IN LISTS dependencies)
        string(FIND "${output}" "${dependency}" at)
        if(at LESS 0)
            set(failures "${failures}${name} does not depend on ${dependency}: ${output}")
        endif()
    endforeach()
    # A path of the build in a packaged file (a search path, a compiled-in folder) would make
    # the installed program read the build instead of its own folder.
    file(MAKE_DIRECTORY ${OUT}/${name})
    run(dpkg-deb -x ${deb} ${OUT}/${name})
    foreach(file IN LISTS listed)
        if(file MATCHES "/(bin|lib|plugins)/")
            file(STRINGS ${OUT}/${name}/${file} paths REGEX "${BUILD_DIR}")
            if(paths)
                set(failures "${failures}${file} names the build folder: ${paths}\n")
            endif()
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)

tree_files(skin ${BUILD_DIR}/Skin Skin ${BUILD_DIR}/Skin/*)
tree_files(plugin_catalogues ${BUILD_DIR}/translations translations ${BUILD_DIR}/translations/AlarmConfigUI_*.qm)
check_package(alarmconfigui ${arch}
    "${prefix}/plugins/libAlarmConfigUI.so;${skin};${plugin_catalogues}"
    "libqt5core5a (>= ;libqt5gui5 (>= ;libqt5widgets5 (>= ")

tree_files(headers ${SOURCE_DIR}/host include/AlarmConfigUI/host ${SOURCE_DIR}/host/*.h)
check_package(alarmconfigui-host-dev all
    "${headers};${prefix}/include/AlarmConfigUI/host/DeclaredFunctions.txt"
    "qtbase5-dev (>= ")

tree_files(demo_catalogues ${BUILD_DIR}/translations translations
    ${BUILD_DIR}/translations/simhost_*.qm ${BUILD_DIR}/translations/AlarmConfigDemo_*.qm)
check_package(alarmconfigui-demo ${arch}
    "${prefix}/bin/AlarmConfigDemo;${prefix}/lib/libsimhost.so;${prefix}/share/AlarmConfigDemo/sample-site.json;${demo_catalogues}"
    "alarmconfigui (= ${VERSION});libqt5widgets5 (>= ;libqt5sql5 (>= ;libqt5sql5-sqlite (>= ;libsqlite3-0 (>= ")

if(failures)
    message(FATAL_ERROR "${failures}")
endif()

# The plug-in and the demo unpacked together, as dpkg installs them: the demo starts in Chinese
# from its own folder, with the plug-in, its skin and every catalogue found there, and its check
# passes the packaged module.
set(root ${OUT}/root)
file(MAKE_DIRECTORY ${root})
run(dpkg-deb -x ${OUT}/alarmconfigui_${VERSION}_${arch}.deb ${root})
run(dpkg-deb -x ${OUT}/alarmconfigui-demo_${VERSION}_${arch}.deb ${root})
set(client ${root}/${prefix})
run(${client}/bin/AlarmConfigDemo --store ${OUT}/schemes.sqlite --language zh_cn --screenshot ${OUT}/demo.png)
foreach(expected IN ITEMS
        "${client}/translations/simhost_zh_CN.qm" "${client}/translations/AlarmConfigDemo_zh_CN.qm"
        "${client}/translations/AlarmConfigUI_zh_CN.qm" "Showing the page" "Screenshot written to ${OUT}/demo.png")
    string(FIND "${output}" "${expected}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the unpacked demo did not say \"${expected}\":\n${output}")
    endif()
endforeach()
run(${client}/bin/AlarmConfigDemo --check-module ${client}/plugins/libAlarmConfigUI.so)
