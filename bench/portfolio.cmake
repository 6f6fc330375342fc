# The portfolio screen over a long history: opening it, scrolling its transactions, adding one. Measured in a child
# process per opening (portfolio_medido), which draws offscreen.
qt_add_executable(portfolio_medido portfolio_medido.cpp)
target_compile_options(portfolio_medido PRIVATE -Wall -Wextra)
target_link_libraries(portfolio_medido PRIVATE app)

quelvara_bench(bench_portfolio bench_portfolio.cpp)
target_compile_options(bench_portfolio PRIVATE -Wall -Wextra)
add_dependencies(bench_portfolio portfolio_medido)
