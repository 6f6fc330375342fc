target_sources(app PRIVATE
    util/num.h util/num.cpp
    util/num_qml.h util/num_qml.cpp
    util/instante.h util/instante.cpp
)
