quelvara_bench(bench_fifo bench_fifo.cpp)
