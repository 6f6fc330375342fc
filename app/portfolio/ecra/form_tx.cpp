#include "portfolio/ecra/form_tx.h"

#include "portfolio/armazem/repositorio.h"
#include "portfolio/ecra/modelo_transacoes.h"
#include "util/acompanhar.h"
#include "util/num.h"

#include <algorithm>
#include <array>
#include <variant>

using namespace Qt::StringLiterals;

EstadoFormTx::EstadoFormTx(QObject *parent)
    : EstadoPortfolioBase(parent)
    , m_data(Instante::agora())
{
}

void EstadoFormTx::definirIdEditado(const QString &id)
{
    m_idEditado = id;
    carregarEditada();
}

void EstadoFormTx::atualizar()
{
    // Only the first time: later changes of the store must not overwrite what the user is typing.
    if (!m_editada)
        carregarEditada();
}

void EstadoFormTx::carregarEditada()
{
    const std::optional<Transacao> t = ctrl() && !m_idEditado.isEmpty() ? ctrl()->transacao(m_idEditado) : std::nullopt;
    if (!t)
        return;
    m_editada = t;
    m_tipo = t->tipo;
    m_data = t->data;
    m_ativo = t->ativo;
    m_quantidade = fmtEditar(t->quantidade);
    m_valor = fmtEditar(t->valorEur);
    m_comissao = t->comissaoEur == 0 ? QString {} : fmtEditar(t->comissaoEur);
    m_ativoRecebido = t->ativoRecebido.value_or(QString {});
    m_quantidadeRecebida = t->quantidadeRecebida ? fmtEditar(*t->quantidadeRecebida) : QString {};
    m_corretora = t->origem;
    m_destino = t->origemDestino.value_or(QString {});
    m_pais = t->pais;
    Q_EMIT camposAlterados();
}

QString EstadoFormTx::titulo() const
{
    return editando() ? u"Editar transação"_s : u"Nova transação"_s;
}

QString EstadoFormTx::textoApagar() const
{
    if (!m_editada)
        return {};
    const Transacao &t = *m_editada;
    // A swap's row shows its two sides only; here its kind is named too.
    const QString titulo = t.tipo == TipoTx::troca ? rotuloTipo(t.tipo) + u' ' + tituloTransacao(t) : tituloTransacao(t);
    return titulo + u'\n' + subtituloTransacao(t);
}

QStringList EstadoFormTx::tipos()
{
    QStringList rotulos;
    for (TipoTx t : { TipoTx::compra, TipoTx::venda, TipoTx::troca, TipoTx::recompensa, TipoTx::transferencia })
        rotulos.append(rotuloTipo(t));
    return rotulos;
}

void EstadoFormTx::definirTipo(int tipo)
{
    if (tipo < 0 || tipo > static_cast<int>(TipoTx::transferencia) || tipo == this->tipo())
        return;
    m_tipo = static_cast<TipoTx>(tipo);
    Q_EMIT camposAlterados();
}

QString EstadoFormTx::rotuloAtivo() const
{
    return troca() ? u"Ativo entregue"_s : u"Ativo (ex.: BTC)"_s;
}

QString EstadoFormTx::rotuloValor() const
{
    // In the order of the kinds.
    static const std::array rotulos { u"Total pago (sem comissão)"_s, u"Total recebido (sem comissão)"_s, u"Valor de mercado da troca"_s,
        u"Valor de mercado na receção"_s, u"Sem valor: uma transferência não é uma venda"_s };
    return rotulos[static_cast<std::size_t>(m_tipo)];
}

QString EstadoFormTx::textoData() const
{
    const CamposData c = m_data.camposUtc();
    return m_data.textoDataUtc() + u" %1:%2 UTC"_s.arg(c.hora, 2, 10, QChar(u'0')).arg(c.minuto, 2, 10, QChar(u'0'));
}

QString EstadoFormTx::dia() const
{
    const CamposData c = m_data.camposUtc();
    return QDate(c.ano, c.mes, c.dia).toString(Qt::ISODate);
}

int EstadoFormTx::hora() const
{
    return m_data.camposUtc().hora;
}

int EstadoFormTx::minuto() const
{
    return m_data.camposUtc().minuto;
}

QString EstadoFormTx::dataMinima()
{
    return u"2009-01-01"_s;
}

QString EstadoFormTx::dataMaxima()
{
    return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

void EstadoFormTx::editar(QString &campo, const QString &texto, bool limpaErro)
{
    if (limpaErro)
        definirErro({});
    if (campo == texto)
        return;
    campo = texto;
    Q_EMIT camposAlterados();
}

void EstadoFormTx::escolherDia(const QString &dia)
{
    m_diaEscolhido = QDate::fromString(dia, Qt::ISODate);
}

void EstadoFormTx::escolherHora(int hora, int minuto)
{
    if (!m_diaEscolhido.isValid())
        return;
    m_data = Instante::deUtc({ m_diaEscolhido.year(), m_diaEscolhido.month(), m_diaEscolhido.day(), hora, minuto, 0, 0 });
    Q_EMIT camposAlterados();
}

void EstadoFormTx::cancelarHora()
{
    escolherHora(12, 0);
}

void EstadoFormTx::definirErro(const QString &erro)
{
    if (erro == m_erro)
        return;
    m_erro = erro;
    Q_EMIT erroAlterado();
}

void EstadoFormTx::definirAProcurarPreco(bool a)
{
    if (a == m_aProcurarPreco)
        return;
    m_aProcurarPreco = a;
    Q_EMIT aProcurarPrecoAlterado();
}

void EstadoFormTx::precoMercado()
{
    const QString ativo = m_ativo.trimmed().toUpper();
    const std::optional<double> q = lerNum(m_quantidade);
    if (ativo.isEmpty() || !q) {
        definirErro(u"Indica o ativo e a quantidade primeiro."_s);
        return;
    }
    if (!ctrl() || m_aProcurarPreco)
        return;
    definirAProcurarPreco(true);
    definirErro({});
    // The exchange's symbols are upper case, so "eth" is asked as ETH.
    acompanhar(
        ctrl()->precosEur().emData(ativo, m_data), this,
        [this, ativo, q = *q](std::optional<double> p) {
            definirAProcurarPreco(false);
            if (!p) {
                definirErro(u"Sem preço em EUR para %1 nessa data."_s.arg(ativo));
                return;
            }
            definirValor(fmtEditar(lerNum(textoFixo(*p * q, 2)).value_or(0)));
        },
        [this](const std::exception &) {
            definirAProcurarPreco(false);
            definirErro(u"Sem ligação à internet."_s);
        });
}

std::variant<Transacao, QString> EstadoFormTx::ler() const
{
    Transacao t;
    t.id = m_editada ? m_editada->id : Repositorio::novoId();
    t.data = m_data;
    t.tipo = m_tipo;
    t.ativo = m_ativo.trimmed().toUpper();
    t.quantidade = lerNum(m_quantidade).value_or(0);
    // A transfer has no value of its own: nothing is sold.
    t.valorEur = transferencia() ? 0 : lerNum(m_valor).value_or(-1);
    t.comissaoEur = lerNum(m_comissao).value_or(0);
    if (troca()) {
        t.ativoRecebido = m_ativoRecebido.trimmed().toUpper();
        t.quantidadeRecebida = lerNum(m_quantidadeRecebida);
    }
    t.origem = m_corretora.trimmed().isEmpty() ? u"Manual"_s : m_corretora.trimmed();
    t.pais = m_pais.trimmed().toUpper();
    if (transferencia()) {
        t.origemDestino = m_destino.trimmed();
        // Left empty, every unit arrived; a text that is no number is not taken as that.
        if (!m_quantidadeRecebida.trimmed().isEmpty()) {
            t.quantidadeRecebida = lerNum(m_quantidadeRecebida);
            if (!t.quantidadeRecebida)
                return u"A quantidade recebida tem de ser um número (ou fica vazia se chegou tudo)."_s;
        }
        t.pais.clear();
    }
    t.idExterno = m_editada ? m_editada->idExterno : std::nullopt;
    t.nota = m_editada ? m_editada->nota : QString();
    // An empty or unreadable value reads as -1, which names what is missing rather than a negative number.
    if (t.valorEur < 0)
        return u"Indica o valor em EUR."_s;
    if (const auto problema = t.validar())
        return *problema;
    return t;
}

void EstadoFormTx::guardar()
{
    if (ocupado() || !ctrl())
        return;
    auto lido = ler();
    if (const QString *problema = std::get_if<QString>(&lido)) {
        definirErro(*problema);
        return;
    }
    Transacao t = std::get<Transacao>(std::move(lido));
    if (m_editada) {
        concluirCom(ctrl()->substituir(std::move(t)));
        return;
    }
    // Writing a long store takes longer than a form should stay open: the controller's one writer takes it from here.
    ctrl()->adicionarSemEsperar(std::move(t), rascunho());
    Q_EMIT concluido();
}

QVariantMap EstadoFormTx::rascunho() const
{
    return { { u"tipo"_s, tipo() }, { u"data"_s, m_data.microssegundos() }, { u"ativo"_s, m_ativo }, { u"quantidade"_s, m_quantidade },
        { u"ativoRecebido"_s, m_ativoRecebido }, { u"quantidadeRecebida"_s, m_quantidadeRecebida }, { u"valor"_s, m_valor },
        { u"comissao"_s, m_comissao }, { u"corretora"_s, m_corretora }, { u"destino"_s, m_destino }, { u"pais"_s, m_pais } };
}

void EstadoFormTx::retomar(const QVariantMap &rascunho)
{
    if (m_editada || rascunho.isEmpty())
        return;
    m_tipo = static_cast<TipoTx>(std::clamp(rascunho.value(u"tipo"_s).toInt(), 0, static_cast<int>(TipoTx::transferencia)));
    m_data = Instante::deMicrossegundos(rascunho.value(u"data"_s).toLongLong());
    m_ativo = rascunho.value(u"ativo"_s).toString();
    m_quantidade = rascunho.value(u"quantidade"_s).toString();
    m_ativoRecebido = rascunho.value(u"ativoRecebido"_s).toString();
    m_quantidadeRecebida = rascunho.value(u"quantidadeRecebida"_s).toString();
    m_valor = rascunho.value(u"valor"_s).toString();
    m_comissao = rascunho.value(u"comissao"_s).toString();
    m_corretora = rascunho.value(u"corretora"_s).toString();
    m_destino = rascunho.value(u"destino"_s).toString();
    m_pais = rascunho.value(u"pais"_s).toString();
    Q_EMIT camposAlterados();
}

void EstadoFormTx::apagar()
{
    if (ocupado() || !ctrl() || !m_editada)
        return;
    concluirCom(ctrl()->apagar(m_editada->id));
}

void EstadoFormTx::concluirCom(QCoro::Task<> tarefa)
{
    definirOcupado(true);
    definirErro({});
    acompanhar(
        std::move(tarefa), this,
        [this] {
            definirOcupado(false);
            Q_EMIT concluido();
        },
        [this](const std::exception &e) {
            definirOcupado(false);
            definirErro(mensagemDe(e));
        });
}
