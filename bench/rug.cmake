quelvara_bench(bench_rug ${CMAKE_CURRENT_LIST_DIR}/bench_rug.cpp)
