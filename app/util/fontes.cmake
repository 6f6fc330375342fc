target_sources(app PRIVATE
    util/plataforma.h util/plataforma.cpp
    util/http.h util/http.cpp
    util/definicoes.h util/definicoes.cpp
)
