# The window's frames while a million transactions load; it opens a window, so its entry point builds a GUI application.
qt_add_executable(bench_fluidez bench_fluidez.cpp principal.cpp)
target_compile_options(bench_fluidez PRIVATE -Wall -Wextra)
target_compile_definitions(bench_fluidez PRIVATE QUELVARA_BENCH_JANELAS)
target_link_libraries(bench_fluidez PRIVATE app benchmark::benchmark)
