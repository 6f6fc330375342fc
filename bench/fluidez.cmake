# The window's frames while a million transactions load; it needs a GUI application, so it has its own main.
qt_add_executable(bench_fluidez bench_fluidez.cpp)
target_compile_options(bench_fluidez PRIVATE -Wall -Wextra)
target_link_libraries(bench_fluidez PRIVATE app benchmark::benchmark)
