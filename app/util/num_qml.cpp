#include "num_qml.h"

#include "num.h"

QString Num::fmt(double x, int dec) const
{
    return ::fmt(x, dec);
}

QString Num::eur(double x) const
{
    return ::eur(x);
}

QString Num::pct(double x, int dec) const
{
    return ::pct(x, dec);
}

int Num::casas(double x) const
{
    return ::casas(x);
}

QVariant Num::lerNum(const QString &s) const
{
    const auto v = ::lerNum(s);
    return v ? QVariant(*v) : QVariant();
}

QString Num::textoFixo(double x, int n) const
{
    return ::textoFixo(x, n);
}

QString Num::textoSignificativo(double x, int p) const
{
    return ::textoSignificativo(x, p);
}

QString Num::textoCurto(double x) const
{
    return ::textoCurto(x);
}
