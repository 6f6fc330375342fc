# The fourteen fee networks against fake services that each answer after 200–800 ms: how close reading them all
# comes to the one price request plus the slowest network alone. The fake services come with the tests.
if(TARGET suporte)
    find_package(Qt6 REQUIRED COMPONENTS Test HttpServer)
    quelvara_bench(bench_taxas ${CMAKE_CURRENT_LIST_DIR}/bench_taxas.cpp)
    target_compile_options(bench_taxas PRIVATE -Wall -Wextra)
    target_link_libraries(bench_taxas PRIVATE suporte)
endif()
