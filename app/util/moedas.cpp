#include "util/moedas.h"

#include <algorithm>
#include <array>

bool eMoedaFiduciaria(QStringView codigo)
{
    static constexpr std::array moedas { u"EUR", u"USD", u"GBP", u"CHF", u"SEK", u"NOK", u"DKK", u"PLN", u"CZK", u"HUF", u"RON",
                                         u"BGN", u"JPY", u"CAD", u"AUD", u"NZD", u"BRL", u"TRY", u"ZAR", u"MXN", u"SGD", u"HKD",
                                         u"ILS", u"INR", u"KRW", u"CNY", u"ISK", u"IDR", u"MYR", u"PHP", u"THB" };
    return std::any_of(moedas.begin(), moedas.end(), [codigo](const char16_t *m) { return codigo.compare(QStringView(m), Qt::CaseInsensitive) == 0; });
}
