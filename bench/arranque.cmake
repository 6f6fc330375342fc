# Time to the first frame and peak memory of the app's home screen against a bare Material window, each start a
# child process of its own, so that every start is cold for Qt Quick. The bare window is a program of its own that
# links only Qt, so the app's libraries do not weigh on the reference.
qt_add_executable(arranque_medido arranque_medido.cpp)
target_compile_options(arranque_medido PRIVATE -Wall -Wextra)
target_link_libraries(arranque_medido PRIVATE app)

qt_add_executable(janela_nua janela_nua.cpp)
target_compile_options(janela_nua PRIVATE -Wall -Wextra)
target_link_libraries(janela_nua PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2)

quelvara_bench(bench_arranque bench_arranque.cpp)
target_compile_options(bench_arranque PRIVATE -Wall -Wextra)
add_dependencies(bench_arranque arranque_medido janela_nua)
