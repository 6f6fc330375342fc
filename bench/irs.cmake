# quelvara-irs on a million transactions against simdjson reading the same file, alternately.
find_package(simdjson REQUIRED)
add_executable(referencia_simdjson referencia_simdjson.cpp)
target_link_libraries(referencia_simdjson PRIVATE simdjson::simdjson)

quelvara_bench(bench_irs bench_irs.cpp)
target_compile_definitions(bench_irs PRIVATE QUELVARA_IRS="$<TARGET_FILE:quelvara-irs>" REFERENCIA_SIMDJSON="$<TARGET_FILE:referencia_simdjson>")
add_dependencies(bench_irs quelvara-irs referencia_simdjson)
