qt_target_qml_sources(app QML_FILES
    screens/academy/AcademyScreen.qml
    screens/academy/EntradaCurso.qml
    screens/academy/PaginaRolante.qml
    screens/academy/AulaScreen.qml
    screens/academy/Resumo.qml
    screens/academy/Quiz.qml
    screens/academy/Flashcards.qml
    screens/academy/GlossarioScreen.qml)
target_sources(app PRIVATE
    screens/academy/estado_academy.h screens/academy/estado_academy.cpp
    screens/academy/modelo_opcoes.h screens/academy/modelo_opcoes.cpp
    screens/academy/estado_quiz.h screens/academy/estado_quiz.cpp
    screens/academy/estado_flashcards.h screens/academy/estado_flashcards.cpp
    screens/academy/estado_glossario.h screens/academy/estado_glossario.cpp)
# The generated QML type registration includes headers by their bare names.
target_include_directories(app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/screens/academy)
