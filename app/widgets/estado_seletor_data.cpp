#include "estado_seletor_data.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace
{

const QLocale &portugues()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Portugal);
    return l;
}

[[nodiscard]] QDate lerData(const QString &iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

[[nodiscard]] QDate inicioDoMes(QDate d)
{
    return QDate(d.year(), d.month(), 1);
}

[[nodiscard]] QDate fimDoMes(QDate d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

} // namespace

void EstadoSeletorData::preparar(const QString &inicial, const QString &primeiro, const QString &ultimo)
{
    m_primeiro = lerData(primeiro);
    m_ultimo = lerData(ultimo);
    if (m_primeiro.isValid() && m_ultimo.isValid() && m_ultimo < m_primeiro)
        m_ultimo = m_primeiro;
    const QDate d = lerData(inicial);
    m_selecionada = limitar(d.isValid() ? d : QDate::currentDate());
    mostrarMes(inicioDoMes(m_selecionada));
}

void EstadoSeletorData::recuarMes()
{
    if (podeRecuar())
        mostrarMes(m_visivel.addMonths(-1));
}

void EstadoSeletorData::avancarMes()
{
    if (podeAvancar())
        mostrarMes(m_visivel.addMonths(1));
}

void EstadoSeletorData::mostrarAno(int ano)
{
    const QDate alvo(ano, m_visivel.month(), 1);
    if (!alvo.isValid())
        return;
    QDate mes = alvo;
    if (m_primeiro.isValid() && fimDoMes(mes) < m_primeiro)
        mes = inicioDoMes(m_primeiro);
    if (m_ultimo.isValid() && mes > m_ultimo)
        mes = inicioDoMes(m_ultimo);
    mostrarMes(mes);
}

void EstadoSeletorData::escolher(int ano, int mes, int dia)
{
    if (!selecionavel(ano, mes, dia))
        return;
    m_selecionada = QDate(ano, mes, dia);
    anunciar();
}

bool EstadoSeletorData::selecionavel(int ano, int mes, int dia) const
{
    const QDate d(ano, mes, dia);
    return d.isValid() && dentro(d);
}

bool EstadoSeletorData::eSelecionada(int ano, int mes, int dia) const
{
    return QDate(ano, mes, dia) == m_selecionada;
}

QString EstadoSeletorData::selecionadaIso() const
{
    return m_selecionada.toString(Qt::ISODate);
}

QString EstadoSeletorData::textoSelecionada() const
{
    return portugues().toString(m_selecionada, u"ddd, d 'de' MMM"_s);
}

QString EstadoSeletorData::tituloMes() const
{
    return portugues().standaloneMonthName(m_visivel.month()) + u" de "_s + QString::number(m_visivel.year());
}

bool EstadoSeletorData::podeRecuar() const
{
    return !m_primeiro.isValid() || m_visivel > m_primeiro;
}

bool EstadoSeletorData::podeAvancar() const
{
    return !m_ultimo.isValid() || fimDoMes(m_visivel) < m_ultimo;
}

int EstadoSeletorData::primeiroAno() const
{
    // Open limits get a century on that side, enough to choose from without an endless list.
    return m_primeiro.isValid() ? m_primeiro.year() : m_selecionada.year() - 100;
}

int EstadoSeletorData::indiceAnoVisivel() const
{
    return m_visivel.year() - primeiroAno();
}

QList<int> EstadoSeletorData::anos() const
{
    const int de = primeiroAno();
    const int ate = m_ultimo.isValid() ? m_ultimo.year() : m_selecionada.year() + 100;
    QList<int> r;
    for (int a = de; a <= ate; ++a)
        r.append(a);
    return r;
}

bool EstadoSeletorData::dentro(QDate d) const
{
    return (!m_primeiro.isValid() || d >= m_primeiro) && (!m_ultimo.isValid() || d <= m_ultimo);
}

QDate EstadoSeletorData::limitar(QDate d) const
{
    if (m_primeiro.isValid() && d < m_primeiro)
        return m_primeiro;
    if (m_ultimo.isValid() && d > m_ultimo)
        return m_ultimo;
    return d;
}

void EstadoSeletorData::mostrarMes(QDate primeiroDoMes)
{
    m_visivel = primeiroDoMes;
    anunciar();
}

void EstadoSeletorData::anunciar()
{
    ++m_versao;
    Q_EMIT mudou();
}
