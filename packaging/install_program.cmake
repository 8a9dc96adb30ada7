# Installs a program like any Linux desktop program: the binary, its desktop
# entry, AppStream metainfo, hicolor icons from the assets folder beside its
# target and the manual pages from the man folder there. Called where the program's target is made, so the two stay together.
function(ohmkit_install_program program)
    set(assets "${CMAKE_CURRENT_SOURCE_DIR}/assets")
    set(app_id "org.ohmkit.${program}")

    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES "${assets}/${app_id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${assets}/${app_id}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # Icons are named after the desktop id so the entry, the metainfo and the
    # Wayland app id all find the same picture.
    file(GLOB pngs CONFIGURE_DEPENDS "${assets}/icons/*x*/${program}.png")
    foreach(png IN LISTS pngs)
        get_filename_component(size_dir "${png}" DIRECTORY)
        get_filename_component(size "${size_dir}" NAME)
        install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
                RENAME ${app_id}.png)
    endforeach()
    install(FILES "${assets}/icons/${program}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${app_id}.svg)

    # man shows ru/ to readers whose language is Russian, man1 to everyone else.
    ohmkit_install_gzipped("${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.1" ${CMAKE_INSTALL_MANDIR}/man1)
    ohmkit_install_gzipped("${CMAKE_CURRENT_SOURCE_DIR}/man/ru/${program}.1" ${CMAKE_INSTALL_MANDIR}/ru/man1)
endfunction()
