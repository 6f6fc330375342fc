#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/**
 * The portfolio screens' world in the QML tests: the process's store in a temporary folder holding a chosen
 * portfolio.json, file dialogs that answer as the test says, an exchange quoting BTC at 50 000 € and ETH at
 * 2 000 € (any hour: 1 234,567 €), and the central bank's dollar at 1,0465 from 3 March 2025.
 */
class CenarioPortfolio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Points the market data at this scenario's exchange again: another scenario may have pointed it at its own. */
    Q_INVOKABLE static void servir();
    /** The store's file becomes `json` (none when empty), and so does the store once read. */
    Q_INVOKABLE static void guardarLoja(const QString &json);
    /** The store's file as it is on disk. */
    [[nodiscard]] Q_INVOKABLE static QString lerLoja();
    /** While on, the store's file cannot be replaced (a folder stands in its place), so every save fails. */
    Q_INVOKABLE static void bloquearGravacao(bool bloquear);
    /** The next file dialog answers this path of the temporary folder; an empty name cancels it. */
    Q_INVOKABLE static void responderDialogo(const QString &nome);
    /** The names the save dialogs proposed, in order. */
    [[nodiscard]] Q_INVOKABLE static QStringList nomesPropostos();
    [[nodiscard]] Q_INVOKABLE static QString lerFicheiro(const QString &nome);
    Q_INVOKABLE static void escreverFicheiro(const QString &nome, const QString &texto);
    /** The file's address, as a file manager hands it to a drop. */
    [[nodiscard]] Q_INVOKABLE static QUrl endereco(const QString &nome);
};
