target_sources(app PRIVATE
    data/taxas_redes.h data/taxas_redes.cpp
    data/taxas_regras.h data/taxas_regras.cpp
    data/taxas.h data/taxas.cpp
    data/precos_interpretar.h data/precos_interpretar.cpp
    data/precos_mercado.h data/precos_mercado.cpp
    data/precos.h data/precos.cpp
)
