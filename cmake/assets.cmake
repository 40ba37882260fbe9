# The programs find their assets in ../share/snooker, in the build folder as in an installation.
set(asset_folder share/snooker)

# Links `source` into the build folder's assets as `name`, and installs a copy of it.
function(add_asset name source)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the packages of packages.txt")
    endif()
    file(REAL_PATH ${source} source)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${asset_folder}/${folder})
    file(CREATE_LINK ${source} ${PROJECT_BINARY_DIR}/${asset_folder}/${name} SYMBOLIC)
    if(IS_DIRECTORY ${source})
        install(DIRECTORY ${source}/ DESTINATION ${asset_folder}/${name})
    else()
        install(FILES ${source} DESTINATION ${asset_folder} RENAME ${name})
    endif()
endfunction()

file(GLOB own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS own_assets)
    add_asset(${name} ${PROJECT_SOURCE_DIR}/assets/${name})
endforeach()

set(SNOOKER_SYSTEM_DATA /usr/share CACHE PATH "Where the packaged fonts and flags lie")
set(fonts ${SNOOKER_SYSTEM_DATA}/fonts)
foreach(weight Regular Medium SemiBold Bold ExtraBold Black)
    add_asset(fonts/Inter-${weight}.otf ${fonts}/opentype/inter/Inter-${weight}.otf)
endforeach()
add_asset(fonts/MaterialIcons-Regular.ttf
          ${fonts}/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
add_asset(fonts/DroidSansFallbackFull.ttf ${fonts}/truetype/droid/DroidSansFallbackFull.ttf)
add_asset(flags ${SNOOKER_SYSTEM_DATA}/iso-flags-png-320x240)
