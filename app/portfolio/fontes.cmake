target_sources(app PRIVATE
    portfolio/modelo.h portfolio/modelo.cpp
    portfolio/leitura_transacao.h portfolio/leitura_transacao.cpp
    portfolio/leitor_portfolio.h portfolio/leitor_portfolio.cpp
    portfolio/conversao_transacoes.h portfolio/conversao_transacoes.cpp
    portfolio/numero_json.h portfolio/numero_json.cpp
    portfolio/documento.h portfolio/documento.cpp
    portfolio/escrita_atomica.h portfolio/escrita_atomica.cpp
    portfolio/leitura_ficheiro.h portfolio/leitura_ficheiro.cpp
    portfolio/repositorio.h portfolio/repositorio.cpp
    portfolio/csv_import.h portfolio/csv_import.cpp
    portfolio/csv_celulas.h portfolio/csv_celulas.cpp
    portfolio/csv_datas.h portfolio/csv_datas.cpp
    portfolio/realizacao.h
    portfolio/fifo.h portfolio/fifo.cpp
    portfolio/transacoes_compactas.h portfolio/transacoes_compactas.cpp
    portfolio/resumo_irs.h portfolio/resumo_irs.cpp
    portfolio/escritor_json.h portfolio/escritor_json.cpp
    portfolio/comando_irs.h portfolio/comando_irs.cpp
    portfolio/controlador.h portfolio/controlador.cpp
)
target_sources(app PRIVATE portfolio/precos_eur.h portfolio/precos_eur.cpp)
target_sources(app PRIVATE
    portfolio/binance_pedido.h portfolio/binance_pedido.cpp
    portfolio/binance_conversores.h portfolio/binance_conversores.cpp
    portfolio/binance.h portfolio/binance.cpp
)
