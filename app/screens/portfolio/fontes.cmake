# The portfolio module's screens: the screen with its four tabs and the transaction form, and their state objects.
target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/screens/portfolio)
target_sources(app PRIVATE
    screens/portfolio/estado_portfolio.h screens/portfolio/estado_portfolio.cpp
    screens/portfolio/carteira.h screens/portfolio/carteira.cpp
    screens/portfolio/modelo_transacoes.h screens/portfolio/modelo_transacoes.cpp
    screens/portfolio/transacoes_tab.h screens/portfolio/transacoes_tab.cpp
    screens/portfolio/irs_tab.h screens/portfolio/irs_tab.cpp
    screens/portfolio/modelo_operacoes.h screens/portfolio/modelo_operacoes.cpp
    screens/portfolio/form_tx.h screens/portfolio/form_tx.cpp
    screens/portfolio/ligacoes_tab.h screens/portfolio/ligacoes_tab.cpp
    screens/portfolio/sincronizacao.h screens/portfolio/sincronizacao.cpp
)
qt_target_qml_sources(app QML_FILES
    screens/portfolio/PortfolioScreen.qml
    screens/portfolio/CarteiraTab.qml
    screens/portfolio/TransacoesTab.qml
    screens/portfolio/IrsTab.qml
    screens/portfolio/LigacoesTab.qml
    screens/portfolio/DialogoDesligar.qml
    screens/portfolio/DialogoPais.qml
    screens/portfolio/FormTx.qml
    screens/portfolio/BotaoTexto.qml
)
