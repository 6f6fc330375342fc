target_sources(app PRIVATE
    data/precos_interpretar.h data/precos_interpretar.cpp
    data/precos_mercado.h data/precos_mercado.cpp
    data/academy.h data/academy.cpp
    data/melhor_quiz.h data/melhor_quiz.cpp
    data/precos.h data/precos.cpp
    data/calendario.h data/calendario.cpp
)
