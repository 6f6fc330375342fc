qt_target_qml_sources(app QML_FILES
    screens/HomeScreen.qml)
