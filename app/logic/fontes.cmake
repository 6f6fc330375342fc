target_sources(app PRIVATE
    logic/dca.h logic/dca.cpp
    logic/risco.h logic/risco.cpp
    logic/staking.h logic/staking.cpp)
