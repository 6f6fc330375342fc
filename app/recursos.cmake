# Fonts, licence texts and images ship inside the library as resources under :/assets, copied from the Debian packages
# the build uses (scripts/dependencias.sh installs them).

# debian_versao(<pacote> <variavel>): the upstream version of an installed Debian package, e.g. 6.7.0.
function(debian_versao pacote variavel)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${pacote} OUTPUT_VARIABLE versao ERROR_QUIET)
    string(REGEX REPLACE "^[0-9]+:" "" versao "${versao}")
    string(REGEX REPLACE "-[^-]*$" "" versao "${versao}")
    string(REGEX REPLACE "^0~|\\+dfsg.*$" "" versao "${versao}")
    set(${variavel} "${versao}" PARENT_SCOPE)
endfunction()

set(recursos "")
set(letras "")
foreach(par
        "fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf=fonts/roboto-regular.ttf"
        "fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf=fonts/roboto-bold.ttf"
        "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf=fonts/material-icons.ttf"
        "common-licenses/Apache-2.0=licencas/Apache-2.0.txt"
        "common-licenses/LGPL-3=licencas/LGPL-3.0-only.txt")
    string(REPLACE "=" ";" par "${par}")
    list(GET par 0 origem)
    list(GET par 1 destino)
    configure_file(/usr/share/${origem} ${CMAKE_CURRENT_BINARY_DIR}/assets/${destino} COPYONLY)
    if(destino MATCHES "^fonts/")
        list(APPEND letras ${CMAKE_CURRENT_BINARY_DIR}/assets/${destino})
    else()
        list(APPEND recursos ${CMAKE_CURRENT_BINARY_DIR}/assets/${destino})
    endif()
endforeach()
qt_add_resources(app recursos_copiados PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${recursos})
# Stored as they are, so that the font database reads the fonts where the library holds them (see ambiente.cpp).
qt_add_resources(app letras PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} OPTIONS --no-compress FILES ${letras})
qt_add_resources(app proprios PREFIX / FILES assets/licencas/MIT.txt assets/licencas/BSD-2-Clause.txt)
qt_add_resources(app dados PREFIX / FILES assets/data/calendario.json)
qt_add_resources(app dados_academy PREFIX / FILES assets/data/academy.json)

debian_versao(fonts-roboto-unhinted versao_roboto)
debian_versao(fonts-material-design-icons-iconfont versao_icones)
set_source_files_properties(screens/licencas.cpp PROPERTIES COMPILE_DEFINITIONS
    "VERSAO_QT=\"${Qt6_VERSION}\";VERSAO_QTKEYCHAIN=\"${Qt6Keychain_VERSION}\";VERSAO_QCORO=\"${QCoro6_VERSION}\";VERSAO_JSON=\"${nlohmann_json_VERSION}\";VERSAO_ROBOTO=\"${versao_roboto}\";VERSAO_ICONES=\"${versao_icones}\"")
