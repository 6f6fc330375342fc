target_sources(app PRIVATE
    screens/links.h screens/links.cpp
    screens/sobre.h screens/sobre.cpp
    screens/licencas.h screens/licencas.cpp
)
include(screens/portfolio/fontes.cmake)
qt_target_qml_sources(app QML_FILES
    screens/HomeScreen.qml
    screens/Destaque.qml
    screens/MarcaBitcoin.qml
    screens/BotaoLink.qml
    screens/CartaoModulo.qml
    screens/Aviso.qml
    screens/ModuloScreen.qml
    screens/DialogoSobre.qml
    screens/LicencasScreen.qml
    screens/RiscoScreen.qml
    screens/StakingScreen.qml
    screens/DcaScreen.qml)
target_sources(app PRIVATE
    screens/cartao.h
    screens/risco.h screens/risco.cpp
    screens/staking.h screens/staking.cpp
    screens/dca.h screens/dca.cpp)
