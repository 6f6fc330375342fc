target_sources(app PRIVATE
    portfolio/modelo.h portfolio/modelo.cpp
)
