#pragma once

#include "portfolio/csv/exportacao.h"
#include "precos/cotacoes_eur.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

/** One file of an import as its preview shows it, before anything is stored. */
struct FicheiroImportado {
    QString nome;
    /** The format recognised; empty when the file is none the program knows, and then `erro` says so. */
    QString formato;
    QString erro;
    /** The program's own transactions CSV, already in euros, rather than an exchange's export. */
    bool csvProprio = false;
    /** Valued, valid and not yet in the portfolio: what "Importar" adds. */
    QList<OperacaoExportada> novas;
    QStringList recusadas;
    QStringList naoTributaveis;
    /** Already in the portfolio or in an earlier file of the same import, each as "Linha N: …": skipped. */
    QStringList repetidas;
};

/**
 * One file's bytes (UTF-8 text, or an XLSX workbook read as its first sheet): an exchange's export, its amounts
 * valued in euros, or the program's own transactions CSV. A file that is neither, or cannot be read, gets `erro`
 * saying why and naming the formats known. The file is read beside the calling thread, which keeps drawing;
 * `novoId` is called there. Throws ErroRede, ErroPrecos when the prices cannot be had.
 */
[[nodiscard]] QCoro::Task<FicheiroImportado> lerFicheiroImportado(QString nome, QByteArray bytes, CotacoesEur cotacoes,
                                                                  std::function<QString()> novoId);

/**
 * Moves to each file's `repetidas` what the portfolio already holds, or an earlier file brings: the same exchange id,
 * or the same moment, kind, asset and quantity from the same origin (overlapping yearly exports repeat lines).
 */
void separarRepetidas(QList<FicheiroImportado> &ficheiros, const QList<Transacao> &guardadas);

/** "2 compras · 1 venda · 3 recompensas", the file's new operations counted per kind; "nenhuma operação nova" when none. */
[[nodiscard]] QString contagemPorTipo(const QList<OperacaoExportada> &operacoes);
