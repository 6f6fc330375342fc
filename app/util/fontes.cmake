target_sources(app PRIVATE
    util/num.h util/num.cpp
    util/num_qml.h util/num_qml.cpp
    util/abridor_links.h util/abridor_links.cpp
    util/info_pacote.h util/info_pacote.cpp
)
