target_sources(app PRIVATE
    portfolio/modelo.h portfolio/modelo.cpp
    portfolio/realizacao.h
    portfolio/fifo.h portfolio/fifo.cpp
    portfolio/resumo_irs.h portfolio/resumo_irs.cpp
)
