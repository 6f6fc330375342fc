target_sources(app PRIVATE
    portfolio/modelo.h portfolio/modelo.cpp
    portfolio/csv_import.h portfolio/csv_import.cpp
)
