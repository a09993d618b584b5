# Each folder of code is a library of its own (vexa_model, vexa_catalogue, ..., vexa_ui_main),
# and its sources name every project header by its folder: #include "catalogue/catalogue.h".
# The repository root is on no library's include path. Instead each folder has an include root
# of its own in the build tree that holds a link to that one folder
# (<build>/layers/catalogue/catalogue -> <source>/catalogue); a library makes its own root public
# and sees the roots of the libraries it links, and nothing else. A header of a folder the
# library does not link is then not found, and the build stops at the include that runs the
# wrong way. tests/layers/include_layers.cmake checks that the links themselves run the allowed
# way (app -> ui -> shell -> catalogue -> model, settings; cli -> catalogue).

# Sets out_var to the include root of folder (a path relative to the project), made once.
function(vexa_layer_root folder out_var)
    string(REPLACE "/" "_" name "${folder}")
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    set(link ${root}/${folder})
    if(NOT IS_SYMLINK ${link})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
    set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# vexa_add_layer(target source...): the static library of the current folder, from the sources
# listed (platform files filtered as vexa_platform_sources does), with the folder's include root.
function(vexa_add_layer target)
    set(sources ${ARGN})
    vexa_platform_sources(sources)
    add_library(${target} STATIC ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    vexa_layer_root(${folder} root)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
