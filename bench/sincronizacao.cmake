# A first sync of a large exchange account against a fake exchange answering each request after 50 ms, with a window
# drawing throughout: our part of the time beyond the requests' own latency, and the longest wait for a frame.
if(TARGET suporte)
    find_package(Qt6 REQUIRED COMPONENTS Test HttpServer)
    qt_add_executable(bench_sincronizacao ${CMAKE_CURRENT_LIST_DIR}/bench_sincronizacao.cpp ${CMAKE_CURRENT_LIST_DIR}/principal.cpp)
    target_compile_options(bench_sincronizacao PRIVATE -Wall -Wextra)
    target_compile_definitions(bench_sincronizacao PRIVATE QUELVARA_BENCH_JANELAS)
    target_link_libraries(bench_sincronizacao PRIVATE app suporte benchmark::benchmark)
endif()
