target_sources(app PRIVATE
    portfolio/modelo.h portfolio/modelo.cpp
)
target_sources(app PRIVATE portfolio/precos_eur.h portfolio/precos_eur.cpp)
