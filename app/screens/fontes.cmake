qt_target_qml_sources(app QML_FILES
    screens/HomeScreen.qml)
target_sources(app PRIVATE
    screens/cartao.h
    screens/risco.h screens/risco.cpp
    screens/staking.h screens/staking.cpp)
