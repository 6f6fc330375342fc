target_sources(app PRIVATE
    util/num.h util/num.cpp
    util/num_qml.h util/num_qml.cpp
    util/instante.h util/instante.cpp
    util/plataforma.h util/plataforma.cpp
    util/http.h util/http.cpp
    util/definicoes.h util/definicoes.cpp
    util/abridor_links.h util/abridor_links.cpp
    util/info_pacote.h util/info_pacote.cpp
)
