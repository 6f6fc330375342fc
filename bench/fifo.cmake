quelvara_bench(bench_fifo bench_fifo.cpp)
target_compile_definitions(bench_fifo PRIVATE QUELVARA_IRS="$<TARGET_FILE:quelvara-irs>")
add_dependencies(bench_fifo quelvara-irs)
