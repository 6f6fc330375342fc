target_sources(app PRIVATE
    data/precos_interpretar.h data/precos_interpretar.cpp
)
