#include "estado_seletor_hora.h"

#include <cmath>

namespace
{

[[nodiscard]] QString doisAlgarismos(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

/** The mark nearest to an angle on a dial of `marcas` equal steps, the top being 0. */
[[nodiscard]] int marcaMaisProxima(double graus, int marcas)
{
    const double passo = 360.0 / marcas;
    const auto m = static_cast<int>(std::lround(graus / passo)) % marcas;
    return m < 0 ? m + marcas : m;
}

} // namespace

void EstadoSeletorHora::preparar(int hora, int minuto)
{
    m_hora = std::clamp(hora, 0, 23);
    m_minuto = std::clamp(minuto, 0, 59);
    m_minutos = false;
    Q_EMIT mudou();
}

void EstadoSeletorHora::escolherNoMostrador(double graus, bool interior)
{
    if (!std::isfinite(graus))
        return;
    if (m_minutos)
        m_minuto = marcaMaisProxima(graus, 60);
    else
        m_hora = marcaMaisProxima(graus, 12) + (interior ? 12 : 0);
    Q_EMIT mudou();
}

void EstadoSeletorHora::passo(int n)
{
    const auto rodar = [n](int valor, int volta) { return ((valor + n) % volta + volta) % volta; };
    if (m_minutos)
        m_minuto = rodar(m_minuto, 60);
    else
        m_hora = rodar(m_hora, 24);
    Q_EMIT mudou();
}

double EstadoSeletorHora::anguloDe(int valor, bool minutos)
{
    return minutos ? (valor % 60) * 6.0 : (valor % 12) * 30.0;
}

QString EstadoSeletorHora::textoHora() const
{
    return doisAlgarismos(m_hora);
}

QString EstadoSeletorHora::textoMinuto() const
{
    return doisAlgarismos(m_minuto);
}

void EstadoSeletorHora::setAEscolherMinutos(bool minutos)
{
    if (m_minutos == minutos)
        return;
    m_minutos = minutos;
    Q_EMIT mudou();
}

double EstadoSeletorHora::anguloPonteiro() const
{
    return m_minutos ? anguloDe(m_minuto, true) : anguloDe(m_hora, false);
}
