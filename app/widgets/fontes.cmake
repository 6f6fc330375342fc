target_sources(app PRIVATE
    widgets/estado_seletor_data.h widgets/estado_seletor_data.cpp
    widgets/estado_seletor_hora.h widgets/estado_seletor_hora.cpp
)
qt_target_qml_sources(app QML_FILES
    widgets/comum/Icone.qml
    widgets/comum/CampoNum.qml
    widgets/comum/CartaoResultado.qml
    widgets/comum/NotaRodape.qml
)
