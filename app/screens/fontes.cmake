# First, next to the widgets the first frame loads (they close the layer before this one), so that the code the first
# frame runs lies together in the library and starting maps fewer of its pages.
qt_target_qml_sources(app QML_FILES
    screens/HomeScreen.qml
    screens/Destaque.qml
    screens/MarcaBitcoin.qml
    screens/BotaoLink.qml
    screens/CartaoModulo.qml
    screens/Aviso.qml)
qt_target_qml_sources(app QML_FILES
    screens/AlertasScreen.qml
    screens/CartaoAlerta.qml
    screens/DialogoNovoAlerta.qml)
include(screens/academy/fontes.cmake)
target_sources(app PRIVATE
    screens/alertas.h screens/alertas.cpp
    screens/lista_alertas.h screens/lista_alertas.cpp
    screens/novo_alerta.h screens/novo_alerta.cpp)
target_sources(app PRIVATE
    screens/links.h screens/links.cpp
    screens/sobre.h screens/sobre.cpp
    screens/licencas.h screens/licencas.cpp
)
qt_target_qml_sources(app QML_FILES screens/TaxasScreen.qml)
target_sources(app PRIVATE screens/taxas.h screens/taxas.cpp)
include(screens/portfolio/fontes.cmake)
qt_target_qml_sources(app QML_FILES
    screens/ModuloScreen.qml
    screens/DialogoSobre.qml
    screens/LicencasScreen.qml
    screens/RiscoScreen.qml
    screens/StakingScreen.qml
    screens/DcaScreen.qml
    screens/CalendarioScreen.qml
    screens/RugCheckScreen.qml
    screens/CaixaVeredicto.qml
    screens/CartaoVerificacao.qml)
target_sources(app PRIVATE
    screens/cartao.h
    screens/risco.h screens/risco.cpp
    screens/staking.h screens/staking.cpp
    screens/dca.h screens/dca.cpp
    screens/calendario.h screens/calendario.cpp
    screens/rugcheck.h screens/rugcheck.cpp)
qt_target_qml_sources(app QML_FILES screens/HerancaScreen.qml screens/SegurancaScreen.qml)
target_sources(app PRIVATE
    screens/heranca.h screens/heranca.cpp
    screens/seguranca.h screens/seguranca.cpp)
qt_target_qml_sources(app QML_FILES screens/PhishingScreen.qml)
target_sources(app PRIVATE screens/phishing.h screens/phishing.cpp)
