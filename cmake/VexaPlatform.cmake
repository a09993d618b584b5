# Platform code lives in small files of its own: name_win.cpp for Windows, name_unix.cpp for
# the others. vexa_platform_sources(list) keeps the ones of the platform being built for.
function(vexa_platform_sources list_var)
    if(WIN32)
        list(FILTER ${list_var} EXCLUDE REGEX "_unix\\.cpp$")
    else()
        list(FILTER ${list_var} EXCLUDE REGEX "_win\\.cpp$")
    endif()
    set(${list_var} ${${list_var}} PARENT_SCOPE)
endfunction()
