target_sources(app PRIVATE
    screens/cartao.h
    screens/risco.h screens/risco.cpp
    screens/staking.h screens/staking.cpp)
