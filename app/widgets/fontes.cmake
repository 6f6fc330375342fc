qt_target_qml_sources(app QML_FILES
    widgets/comum/Icone.qml
    widgets/comum/CampoNum.qml
    widgets/comum/CartaoResultado.qml
    widgets/comum/NotaRodape.qml
)
