quelvara_bench(bench_precos ${CMAKE_CURRENT_LIST_DIR}/bench_precos.cpp)
