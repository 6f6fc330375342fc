#include "portfolio/ecra/modelo_transacoes.h"

#include "util/num.h"

using namespace Qt::StringLiterals;

QString tituloTransacao(const Transacao &t)
{
    if (t.tipo == TipoTx::troca)
        return quantidade(t.quantidade) + u' ' + t.ativo + u" → "_s + quantidade(t.quantidadeRecebida.value_or(0)) + u' ' + t.ativoRecebido.value_or(QString {});
    return rotuloTipo(t.tipo) + u' ' + quantidade(t.quantidade) + u' ' + t.ativo;
}

QString subtituloTransacao(const Transacao &t)
{
    QString texto = t.data.textoDataUtc() + u" · "_s + t.origem;
    if (t.tipo == TipoTx::transferencia)
        texto += u" → "_s + t.origemDestino.value_or(QString {});
    if (!t.pais.isEmpty())
        texto += u" ("_s + t.pais + u')';
    return texto;
}

void ModeloTransacoes::mostrar(const EstadoPortfolio &e)
{
    // The controller also reports price changes; the rows only change with a new state of the store.
    if (e.transacoes.isSharedWith(m_transacoes) && e.recentes.isSharedWith(m_ordem))
        return;
    beginResetModel();
    m_transacoes = e.transacoes;
    m_ordem = e.recentes;
    endResetModel();
}

int ModeloTransacoes::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(m_ordem.size());
}

QVariant ModeloTransacoes::data(const QModelIndex &indice, int papel) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Transacao &t = m_transacoes[m_ordem[indice.row()]];
    switch (papel) {
    case IdRole:
        return t.id;
    case TipoRole:
        return static_cast<int>(t.tipo);
    case TituloRole:
        return tituloTransacao(t);
    case SubtituloRole:
        return subtituloTransacao(t);
    case ValorRole:
        // A transfer sells nothing: it has no value of its own to show.
        return t.tipo == TipoTx::transferencia ? QString() : eur(t.valorEur);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloTransacoes::roleNames() const
{
    return { { IdRole, "idTransacao" }, { TipoRole, "tipo" }, { TituloRole, "titulo" }, { SubtituloRole, "subtitulo" }, { ValorRole, "valor" } };
}
