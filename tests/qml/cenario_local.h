#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/**
 * What the device keeps for the screens under test: the preferences store in a throw-away folder, and save dialogs
 * that answer with the path a test queued. Cenario.repor() starts each test from empty ones.
 */
class CenarioLocal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Empty preferences and dialogs; installs both into the process's platform. */
    Q_INVOKABLE static void repor();

    Q_INVOKABLE static void guardarTexto(const QString &chave, const QString &valor);
    /** The stored text, or an empty one when the key is absent. */
    [[nodiscard]] Q_INVOKABLE static QString texto(const QString &chave);
    Q_INVOKABLE static void guardarTextos(const QString &chave, const QStringList &valores);
    [[nodiscard]] Q_INVOKABLE static QStringList textos(const QString &chave);

    /** The next save dialog chooses `nome` in a throw-away folder; the path it will write. */
    Q_INVOKABLE static QString responderGuardar(const QString &nome);
    /** The file names the save dialogs proposed, in order. */
    [[nodiscard]] Q_INVOKABLE static QStringList nomesPropostos();
    /** The first bytes of a file, as Latin-1 text. */
    [[nodiscard]] Q_INVOKABLE static QString inicioDoFicheiro(const QString &caminho, int bytes);
};
