# Time to the first frame and peak memory of the app's home screen against a bare Material window, each
# measured in a child process of its own (arranque_medido) so that every start is cold for Qt Quick.
qt_add_executable(arranque_medido arranque_medido.cpp)
target_compile_options(arranque_medido PRIVATE -Wall -Wextra)
target_link_libraries(arranque_medido PRIVATE app)

quelvara_bench(bench_arranque bench_arranque.cpp)
target_compile_options(bench_arranque PRIVATE -Wall -Wextra)
add_dependencies(bench_arranque arranque_medido)
