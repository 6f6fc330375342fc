target_sources(app PRIVATE
    data/precos_interpretar.h data/precos_interpretar.cpp
    data/precos_mercado.h data/precos_mercado.cpp
    data/precos.h data/precos.cpp
)
# Token rug check: the shared verdict vocabulary, the Solana and EVM readers and verdicts, the address resolver.
target_sources(app PRIVATE
    data/verificacao.h data/verificacao.cpp
    data/leitura_externa.h data/leitura_externa.cpp
    data/dexscreener.h data/dexscreener.cpp
    data/rugcheck.h data/rugcheck.cpp
    data/rugcheck_interpretar.h data/rugcheck_interpretar.cpp
    data/rugcheck_fonte.h data/rugcheck_fonte.cpp
    data/rug_evm.h data/rug_evm.cpp
    data/rug_evm_interpretar.h data/rug_evm_interpretar.cpp
    data/rug_evm_fonte.h data/rug_evm_fonte.cpp
    data/resolver_rug.h data/resolver_rug.cpp
)
