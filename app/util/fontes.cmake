# Platform services the host installs (clipboard, file dialogs, notifications).
target_sources(app PRIVATE
    util/area_transferencia.h util/area_transferencia.cpp
    util/dialogos_ficheiro.h util/dialogos_ficheiro.cpp
    util/pedido_ficheiro.h util/pedido_ficheiro.cpp
    util/dialogos_qml.h util/dialogos_qml.cpp
    util/notificador.h util/notificador.cpp
)
qt_target_qml_sources(app QML_FILES util/EscolhaFicheiro.qml)
# Qt 6.4's type registration includes the headers of QML types by their bare name.
target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/util)
if(WIN32)
    target_sources(app PRIVATE util/notificador_windows.h util/notificador_windows.cpp)
    target_link_libraries(app PRIVATE windowsapp)
else()
    target_sources(app PRIVATE util/notificador_freedesktop.h util/notificador_freedesktop.cpp)
endif()
