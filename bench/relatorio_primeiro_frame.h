#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdio>

/**
 * Shows `janela` and, on its first frame, prints one line, the process's peak resident memory in KiB, then quits.
 * The parent times the start from its side. Header-only: the bare window links nothing but Qt.
 */
inline void relatarPrimeiroFrame(QQuickWindow &janela)
{
    QObject::connect(
        &janela, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [] {
            QFile estado(QStringLiteral("/proc/self/status"));
            long long pico = -1;
            if (estado.open(QIODevice::ReadOnly)) {
                const auto encontrado = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(QString::fromLatin1(estado.readAll()));
                pico = encontrado.hasMatch() ? encontrado.captured(1).toLongLong() : -1;
            }
            std::printf("%lld\n", pico);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    janela.resize(1280, 720);
    janela.show();
}
