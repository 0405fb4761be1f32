# The game reads its assets from a folder beside the program.

# Copies `source` to `destination` under the build folder and appends the copy to `copies`.
function(copy_to_build source destination copies)
    set(copy ${PROJECT_BINARY_DIR}/${destination})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMENT "Copying ${destination}")
    set(${copies} ${${copies}} ${copy} PARENT_SCOPE)
endfunction()

function(copy_folder_to_build folder destination copies)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(file ${files})
        copy_to_build(${folder}/${file} ${destination}/${file} ${copies})
    endforeach()
    set(${copies} ${${copies}} PARENT_SCOPE)
endfunction()

function(copy_font system_name asset_name copies)
    file(GLOB_RECURSE found /usr/share/fonts/${system_name} /usr/local/share/fonts/${system_name})
    if(NOT found)
        message(FATAL_ERROR "The font ${system_name} is not installed; see tools/packages.txt")
    endif()
    list(GET found 0 font)
    copy_to_build(${font} assets/fonts/${asset_name} ${copies})
    set(${copies} ${${copies}} PARENT_SCOPE)
endfunction()

copy_folder_to_build(${PROJECT_SOURCE_DIR}/assets assets asset_files)
copy_font(BebasNeue-Bold.otf heading.otf asset_files)
copy_font(Inter-Medium.otf text.otf asset_files)
copy_font(Inter-Bold.otf text-bold.otf asset_files)
copy_font(FontAwesome.otf icons.otf asset_files)
add_custom_target(assets DEPENDS ${asset_files})
