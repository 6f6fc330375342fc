#pragma once

#include "portfolio/ecra/estado_portfolio.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <variant>

/**
 * The transaction form: a new transaction, or one of the store's being edited. It keeps the typed texts, fills the
 * euro value from the market price of that hour on request, checks the record and hands it to the controller.
 * `concluido` tells the page to close: at once for a new record, whose save the controller finishes (and, should it
 * fail, gives back the draft to open again); once saved for an edit or a deletion.
 */
class EstadoFormTx : public EstadoPortfolioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString idEditado READ idEditado WRITE definirIdEditado NOTIFY camposAlterados)
    Q_PROPERTY(bool editando READ editando NOTIFY camposAlterados)
    Q_PROPERTY(QString titulo READ titulo NOTIFY camposAlterados)
    Q_PROPERTY(QString textoApagar READ textoApagar NOTIFY camposAlterados)
    Q_PROPERTY(QString nota READ nota NOTIFY camposAlterados)
    Q_PROPERTY(QStringList tipos READ tipos CONSTANT)
    Q_PROPERTY(int tipo READ tipo WRITE definirTipo NOTIFY camposAlterados)
    Q_PROPERTY(bool troca READ troca NOTIFY camposAlterados)
    Q_PROPERTY(bool transferencia READ transferencia NOTIFY camposAlterados)
    Q_PROPERTY(bool comPrecoMercado READ comPrecoMercado NOTIFY camposAlterados)
    Q_PROPERTY(QString rotuloAtivo READ rotuloAtivo NOTIFY camposAlterados)
    Q_PROPERTY(QString rotuloValor READ rotuloValor NOTIFY camposAlterados)
    Q_PROPERTY(QString textoData READ textoData NOTIFY camposAlterados)
    Q_PROPERTY(QString dia READ dia NOTIFY camposAlterados)
    Q_PROPERTY(int hora READ hora NOTIFY camposAlterados)
    Q_PROPERTY(int minuto READ minuto NOTIFY camposAlterados)
    Q_PROPERTY(QString dataMinima READ dataMinima CONSTANT)
    Q_PROPERTY(QString dataMaxima READ dataMaxima CONSTANT)
    Q_PROPERTY(QString ativo READ ativo WRITE definirAtivo NOTIFY camposAlterados)
    Q_PROPERTY(QString quantidade READ quantidade WRITE definirQuantidade NOTIFY camposAlterados)
    Q_PROPERTY(QString ativoRecebido READ ativoRecebido WRITE definirAtivoRecebido NOTIFY camposAlterados)
    Q_PROPERTY(QString quantidadeRecebida READ quantidadeRecebida WRITE definirQuantidadeRecebida NOTIFY camposAlterados)
    Q_PROPERTY(QString valor READ valor WRITE definirValor NOTIFY camposAlterados)
    Q_PROPERTY(QString comissao READ comissao WRITE definirComissao NOTIFY camposAlterados)
    Q_PROPERTY(QString corretora READ corretora WRITE definirCorretora NOTIFY camposAlterados)
    Q_PROPERTY(QString destino READ destino WRITE definirDestino NOTIFY camposAlterados)
    Q_PROPERTY(QString pais READ pais WRITE definirPais NOTIFY camposAlterados)
    /** What the user typed, to open the form again as it was; the saved record needs nothing else. */
    Q_PROPERTY(QVariantMap rascunho READ rascunho WRITE retomar NOTIFY camposAlterados)
    Q_PROPERTY(QString erro READ erro WRITE definirErro NOTIFY erroAlterado)
    Q_PROPERTY(bool aProcurarPreco READ aProcurarPreco NOTIFY aProcurarPrecoAlterado)

public:
    explicit EstadoFormTx(QObject *parent = nullptr);

    [[nodiscard]] QString idEditado() const { return m_idEditado; }
    /** Fills the form with the stored transaction of that id, once the controller is there; an id the store does not hold leaves a new one. */
    void definirIdEditado(const QString &id);
    [[nodiscard]] bool editando() const { return m_editada.has_value(); }
    [[nodiscard]] QString titulo() const;
    /** The stored transaction "Apagar" would delete, as its row shows it (not as the fields now read). */
    [[nodiscard]] QString textoApagar() const;
    /** The stored transaction's note, kept as it is through an edit; empty for a new one. */
    [[nodiscard]] QString nota() const { return m_editada ? m_editada->nota : QString(); }
    [[nodiscard]] static QStringList tipos();
    [[nodiscard]] int tipo() const { return static_cast<int>(m_tipo); }
    void definirTipo(int tipo);
    [[nodiscard]] bool troca() const { return m_tipo == TipoTx::troca; }
    [[nodiscard]] bool transferencia() const { return m_tipo == TipoTx::transferencia; }
    [[nodiscard]] bool comPrecoMercado() const { return m_tipo == TipoTx::troca || m_tipo == TipoTx::recompensa; }
    [[nodiscard]] QString rotuloAtivo() const;
    [[nodiscard]] QString rotuloValor() const;

    /** "dd/mm/yyyy HH:MM UTC". */
    [[nodiscard]] QString textoData() const;
    /** The UTC day as "yyyy-MM-dd", where the date picker opens. */
    [[nodiscard]] QString dia() const;
    [[nodiscard]] int hora() const;
    [[nodiscard]] int minuto() const;
    /** The pickers allow 1 January 2009 to today (UTC). */
    [[nodiscard]] static QString dataMinima();
    [[nodiscard]] static QString dataMaxima();

    [[nodiscard]] QString ativo() const { return m_ativo; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    [[nodiscard]] QString ativoRecebido() const { return m_ativoRecebido; }
    [[nodiscard]] QString quantidadeRecebida() const { return m_quantidadeRecebida; }
    [[nodiscard]] QString valor() const { return m_valor; }
    [[nodiscard]] QString comissao() const { return m_comissao; }
    [[nodiscard]] QString corretora() const { return m_corretora; }
    [[nodiscard]] QString destino() const { return m_destino; }
    [[nodiscard]] QString pais() const { return m_pais; }
    // An edit of what the record is made of clears the message; the source and country do not.
    void definirAtivo(const QString &texto) { editar(m_ativo, texto, true); }
    void definirQuantidade(const QString &texto) { editar(m_quantidade, texto, true); }
    void definirAtivoRecebido(const QString &texto) { editar(m_ativoRecebido, texto, true); }
    void definirQuantidadeRecebida(const QString &texto) { editar(m_quantidadeRecebida, texto, true); }
    void definirValor(const QString &texto) { editar(m_valor, texto, true); }
    void definirComissao(const QString &texto) { editar(m_comissao, texto, true); }
    void definirCorretora(const QString &texto) { editar(m_corretora, texto, false); }
    void definirDestino(const QString &texto) { editar(m_destino, texto, true); }
    void definirPais(const QString &texto) { editar(m_pais, texto, false); }

    [[nodiscard]] QVariantMap rascunho() const;
    /** Fills a new transaction's fields with a draft; the message shown stays. */
    void retomar(const QVariantMap &rascunho);
    [[nodiscard]] QString erro() const { return m_erro; }
    void definirErro(const QString &erro);
    [[nodiscard]] bool aProcurarPreco() const { return m_aProcurarPreco; }

    /** The day chosen in the date picker ("yyyy-MM-dd"); the time picker's answer completes the date. */
    Q_INVOKABLE void escolherDia(const QString &dia);
    Q_INVOKABLE void escolherHora(int hora, int minuto);
    /** The time picker was cancelled: the chosen day at 12:00. */
    Q_INVOKABLE void cancelarHora();
    /** Fills the value with the market price of the typed quantity at that hour. */
    Q_INVOKABLE void precoMercado();
    Q_INVOKABLE void guardar();
    Q_INVOKABLE void apagar();

Q_SIGNALS:
    void camposAlterados();
    void erroAlterado();
    void aProcurarPrecoAlterado();
    /** Saved or deleted: the form closes. */
    void concluido();

protected:
    void atualizar() override;

private:
    void carregarEditada();
    void editar(QString &campo, const QString &texto, bool limpaErro);
    void definirAProcurarPreco(bool a);
    /** The record the fields make, or the message of the first rule it breaks. */
    [[nodiscard]] std::variant<Transacao, QString> ler() const;
    /** Runs a change of the store: closes on success, shows the store's message and keeps the input on failure. */
    void concluirCom(QCoro::Task<> tarefa);

    QString m_idEditado;
    std::optional<Transacao> m_editada;
    TipoTx m_tipo = TipoTx::compra;
    Instante m_data;
    QDate m_diaEscolhido;
    QString m_ativo;
    QString m_quantidade;
    QString m_ativoRecebido;
    QString m_quantidadeRecebida;
    QString m_valor;
    QString m_comissao;
    QString m_corretora = QStringLiteral("Manual");
    QString m_destino;
    QString m_pais;
    QString m_erro;
    bool m_aProcurarPreco = false;
};
