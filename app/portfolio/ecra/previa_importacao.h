#pragma once

#include "portfolio/csv/importacao.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The import's preview: per file its format, what it adds counted per kind, and the lines refused, not taxable or
 * already present, before anything is stored.
 */
class PreviaImportacao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Vem do estado do separador das transações")
    /** One map per file: nome, formato, erro, contagem, repetidas, naoTributaveis and recusadas (texts), cotacoes (list). */
    Q_PROPERTY(QVariantList ficheiros READ ficheiros NOTIFY alterada)
    Q_PROPERTY(int novas READ novas NOTIFY alterada)
    /** What "Importar" will do, or why there is nothing to. */
    Q_PROPERTY(QString resumo READ resumo NOTIFY alterada)

public:
    using QObject::QObject;

    void mostrar(QList<FicheiroImportado> ficheiros);
    void limpar();

    [[nodiscard]] QVariantList ficheiros() const { return m_ficheiros; }
    [[nodiscard]] int novas() const;
    [[nodiscard]] QString resumo() const;
    /** The files' new operations, in file order. */
    [[nodiscard]] QList<Transacao> transacoes() const;

Q_SIGNALS:
    void alterada();

private:
    QList<FicheiroImportado> m_lidos;
    QVariantList m_ficheiros;
};
