#pragma once

class QQuickWindow;

/** Shows the window so that the user first sees it drawn: it stays out of sight until its first frame is presented. */
void mostrarNoPrimeiroFrame(QQuickWindow &janela);
