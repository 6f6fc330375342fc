#pragma once

#include "portfolio/ecra/estado_portfolio.h"
#include "portfolio/ecra/modelo_transacoes.h"
#include "portfolio/ecra/previa_importacao.h"

#include <QList>
#include <QStringList>
#include <QUrl>

/**
 * The transactions tab's state: the list, and the CSV import, template and export. The program's own CSV goes
 * straight in; the exchanges' exports, and any files dropped on the tab, are shown in a preview first.
 */
class EstadoTransacoes : public EstadoPortfolioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModeloTransacoes *transacoes READ transacoes CONSTANT)
    Q_PROPERTY(bool temTransacoes READ temTransacoes NOTIFY transacoesAlteradas)
    Q_PROPERTY(PreviaImportacao *previa READ previa CONSTANT)

public:
    explicit EstadoTransacoes(QObject *parent = nullptr);

    [[nodiscard]] ModeloTransacoes *transacoes() { return &m_modelo; }
    [[nodiscard]] bool temTransacoes() const { return m_modelo.rowCount() > 0; }
    [[nodiscard]] PreviaImportacao *previa() { return &m_previa; }

    /** Reads a CSV the user picks: the program's own is added and `importado` tells what came in; an export is previewed. */
    Q_INVOKABLE void importar();
    /** Previews the files dropped on the tab (local files only); `previaPronta` then opens it. */
    Q_INVOKABLE void largar(const QList<QUrl> &enderecos);
    /** Adds what the preview shows as new; `importado` then tells what came in. */
    Q_INVOKABLE void confirmarImportacao();
    Q_INVOKABLE void cancelarImportacao();
    Q_INVOKABLE void guardarModelo();
    Q_INVOKABLE void exportar();

Q_SIGNALS:
    void transacoesAlteradas();
    /** The text of the import's report. */
    void importado(const QString &texto);
    void previaPronta();

protected:
    void atualizar() override;

private:
    /** Follows a save and says `feito` once the file is written. */
    void guardar(QCoro::Task<std::optional<QString>> gravacao, const QString &feito);
    void falhou(const std::exception &e);
    void previsualizar(QCoro::Task<QList<FicheiroImportado>> leitura);

    ModeloTransacoes m_modelo;
    PreviaImportacao m_previa;
};

/** The import's report: `acrescentadas` of the `aceites` lines added, the rest repeated, then the first 20 errors. */
[[nodiscard]] QString textoImportacao(qsizetype aceites, int acrescentadas, const QStringList &erros);
